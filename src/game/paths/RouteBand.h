#pragma once

#include <span>
#include <vector>

#include "game/paths/Route.h"

namespace game {

/// The geometry that ribbons and lanes share: a band of ground along a route.
namespace band {

/// The route's cells in the world, at the height where enemies walk.
std::vector<Vec3> WorldPoints(const Route& route);
/// The unit direction of travel at a point: the mean of the stretches before and after it.
Vec3 ForwardAt(std::span<const Vec3> points, int index);
/// Horizontal, and square to `forward`.
Vec3 SideOf(Vec3 forward);

/// Follows a route through its portal jump, which shows as two doubled points.
enum class PortalState { Before, Entered, Leaving, After };

/// The state at point `index`, given the one at the point before.
PortalState NextState(PortalState state, std::span<const Vec3> points, int index);
/// The band has no width here, so that the two sides of a jump stay apart.
inline bool IsInJump(PortalState state) {
    return state == PortalState::Entered || state == PortalState::Leaving;
}

}  // namespace band
}  // namespace game
