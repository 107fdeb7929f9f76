#pragma once

#include <vector>

#include "services/Prelude.h"

namespace game {

/// Cells from the castle back to the entrance, then a lead-in point outside the board.
/// A route through the portals holds the exit portal twice and then the entry portal twice.
using Route = std::vector<Vec2i>;

}  // namespace game
