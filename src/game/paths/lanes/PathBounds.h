#pragma once

#include <vector>

#include "services/Prelude.h"

namespace game::CustomPath {

/// One cross-section of a band, from edge to edge.
struct PathEdgePoint {
    Vec3 PointA;
    Vec3 PointB;

    bool operator==(const PathEdgePoint&) const = default;
};

/// The band along one route: its cross-sections in order, without duplicates.
struct PathBounds {
    std::vector<PathEdgePoint> Bounds;

    void RegisterPathBound(const PathEdgePoint& edge) {
        if (std::ranges::find(Bounds, edge) == Bounds.end()) Bounds.push_back(edge);
    }
    void DiscardPathBound(const PathEdgePoint& edge) { std::erase(Bounds, edge); }
};

}  // namespace game::CustomPath
