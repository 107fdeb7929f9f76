#pragma once

#include "services/Prelude.h"

namespace game {
class ObstacleRV;
}

/// What the board builder and the route lines put on the board.
namespace content {

Template<> TileTemplate();
/// One of the current skin's obstacles.
Template<> ObstacleTemplate();
/// The same, but a tap on it offers a video that clears its group.
Template<ObstacleRV> RemovableObstacleTemplate();
Template<> FireCellTemplate();
Template<> FreezeCellTemplate();
Template<> PoisonCellTemplate();
Template<> SlowCellTemplate();
Template<> PortalTemplate();
Template<> HoleTemplate();

/// Makes an object swell and shrink for ever.
void AddPulse(Object& object);

}  // namespace content
