#pragma once

#include "services/Prelude.h"

namespace content {

/// Makes a hammer of a figure's root: the `Hammer`, and as the next child a mallet that swings onto the root's cell.
void BuildHammer(Object& figureRoot, Color head);

}  // namespace content
