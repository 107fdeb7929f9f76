#pragma once

#include "services/Prelude.h"

namespace game {
class Cannon;
class CannonRangeParticle;
class Mortar;
class TeslaModule;
}  // namespace game

/// The towers, and what a figure needs to carry them. Each fits a 2 x 2 brick, has its origin at its foot and fires
/// along its own +z.
namespace content {

/// Builds a level-1 cannon on `root`, for a figure's template to call on a child of a brick.
Cannon& BuildCannon(Object& root);
Template<Cannon> CannonTemplate();
Template<Mortar> MortarTemplate();
Template<TeslaModule> TeslaTemplate();

/// Gives a figure's root, which already has its `Figure`, a `RangeFade`. The ring becomes the last child of `brick`,
/// the main cannon's, and lies on the ground.
void AddRangeFade(Object& figureRoot, Object& brick);

// For `BrickFigure`: the ring of an extra cannon, the trail of its drop and the dust of its landing.
Template<CannonRangeParticle> CannonRangeTemplate();
Template<> CannonTrailTemplate();
Template<> CannonSmokeTemplate();

}  // namespace content
