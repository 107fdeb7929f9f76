/*
 * Turns a route into world points and gives the direction, side and portal state at each of them.
 */
#include "game/paths/RouteBand.h"

#include "game/board/Utils.h"

namespace game::band {
namespace {

constexpr float WalkHeight = 0.2f;

bool Coincide(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) < 9.9999994e-11f;
}

}  // namespace

std::vector<Vec3> WorldPoints(const Route& route) {
    std::vector<Vec3> points;
    for (const Vec2i& cell : route) points.push_back(Utils::PathToWorldPoint(cell) + Up * WalkHeight);
    return points;
}

// Needs at least two points. The ends have one stretch to go by; a corner from +X to +Z gives the
// diagonal.
Vec3 ForwardAt(std::span<const Vec3> points, int index) {
    const auto stretch = [points](int from) { return Normalized(points[from + 1] - points[from]); };
    if (index == 0) return stretch(0);
    if (index == std::ssize(points) - 1) return stretch(index - 1);
    return Normalized((stretch(index) + stretch(index - 1)) * 0.5f);
}

Vec3 SideOf(Vec3 forward) {
    return Normalized(glm::cross(forward, Up));
}

// Call it once per point in order, starting from Before. For P, A, A, B, B, Q the second A gives
// Entered, the first B Leaving and the second B After.
PortalState NextState(PortalState state, std::span<const Vec3> points, int index) {
    switch (state) {
        case PortalState::Before:
            return index > 0 && Coincide(points[index], points[index - 1]) ? PortalState::Entered : state;
        case PortalState::Entered:
            return index + 1 < std::ssize(points) && Coincide(points[index], points[index + 1]) ? PortalState::Leaving
                                                                                                : state;
        default: return PortalState::After;
    }
}

}  // namespace game::band
