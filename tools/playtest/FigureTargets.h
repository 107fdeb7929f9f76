#pragma once

#include "engine/math/Math.h"

namespace game {
class Figure;
}

/// Where the finger must go to handle a figure. Points are screen pixels, for the camera as it stands now.
namespace playtest {

class Session;

/// Where a press takes hold of the figure, on the table or on the board.
engine::Vec2 GrabPoint(const game::Figure& figure);
/// Where to let go of the figure, as it is turned now, for its start cell to be `startCell`.
engine::Vec2 DropPoint(const game::Figure& figure, engine::Vec2i startCell);
/// Grabs the figure and holds it over the start cell, with the finger still down.
void HoldOver(Session& session, const game::Figure& figure, engine::Vec2i startCell);
/// The same, then lets go. What comes of it (a drop, a merge or a return) is still moving when this returns.
void DropOn(Session& session, const game::Figure& figure, engine::Vec2i startCell);

}  // namespace playtest
