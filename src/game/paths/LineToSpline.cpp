/*
 * Compares the line with the positions last copied and rebuilds the whole spline when their number
 * or places differ.
 */
#include "game/paths/LineToSpline.h"

#include "engine/render/LineRenderer.h"

namespace game {

void LineToSpline::Update() {
    if (!HasChanged()) return;
    Clear();
    _prevPoints.clear();
    for (const Vec3& position : lineRenderer->positions) AddPoint(position);
}

bool LineToSpline::HasChanged() const {
    return !std::ranges::equal(_prevPoints, lineRenderer->positions,
                               [](Vec3 before, Vec3 now) { return Distance(before, now) < 0.001f; });
}

void LineToSpline::AddPoint(Vec3 position) {
    _prevPoints.push_back(position);
    std::vector<Vec3>& points = Spline->points;
    if (_prevPoints.size() == 1) points.at(0) = position;
    // The first position fills both points and the second replaces point 1, so the spline has two
    // points even for a single position.
    if (_prevPoints.size() <= 2) {
        points.at(1) = position;
    } else {
        points.push_back(position);
    }
}

}  // namespace game
