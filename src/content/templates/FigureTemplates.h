#pragma once

#include <vector>

#include "services/Prelude.h"

namespace game {
class Figure;
}

namespace content {

/// Every kind of figure in assets/figures.json, at index `ID` - 1: the blocks, then the hammer.
std::vector<Template<Figure>> FigureTemplates();

}  // namespace content
