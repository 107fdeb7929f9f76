#pragma once

#include "content/templates/FigureKinds.h"
#include "engine/core/Assets.h"

namespace playtest {

inline const std::string FiguresFile = "figures.json";

/// Where the figures differ from what the lessons and the table's deal expect of their IDs.
std::vector<engine::AssetError> FigureFaults(const std::vector<content::FigureKind>& kinds);

}  // namespace playtest
