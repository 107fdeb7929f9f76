/*
 * Turns a route's cells into world points with running distances, and finds the point nearest to a
 * position.
 */
#include "game/analytics/PathsCollection.h"

#include "game/board/Utils.h"

namespace game {

PathsCollection PathsCollection::Along(std::span<const Vec2i> cells) {
    // The default collection holds one point of length 0, so callers can still read
    // `Points.front()`.
    if (cells.empty()) return {};
    std::vector<PathPoint> points;
    float length = 0;
    for (const Vec2i& cell : cells) {
        const Vec3 point = Utils::PathToWorldPoint(cell);
        if (!points.empty()) length += glm::distance(points.back().Point, point);
        points.push_back({.Point = point, .Distance = length});
    }
    // The total is known only after the walk: three points 2 units apart get distances 0, 2 and 4,
    // and length 4.
    for (PathPoint& point : points) point.Length = length;
    return {std::move(points)};
}

const PathPoint& PathsCollection::GetNearest(Vec3 point) const {
    return *std::ranges::min_element(Points, {},
                                     [&](const PathPoint& entry) { return glm::distance(entry.Point, point); });
}

}  // namespace game
