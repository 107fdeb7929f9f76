#pragma once

#include <span>
#include <vector>

#include "services/Prelude.h"

namespace game {

struct PathPoint {
    Vec3 Point{0};
    float Distance = 0;  ///< Along the route, from the castle.
    float Length = 0;    ///< Of the whole route.

    /// Not a number on a route without length.
    float Progress() const { return Distance / Length; }
};

/// A route as world points, the castle's first. It has at least one.
struct PathsCollection {
    static PathsCollection Along(std::span<const Vec2i> cells);

    /// The first of equally near ones.
    const PathPoint& GetNearest(Vec3 point) const;

    std::vector<PathPoint> Points{PathPoint{}};
};

}  // namespace game
