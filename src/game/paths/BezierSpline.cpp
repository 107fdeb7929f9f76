/*
 * Finds the stretch that `t` falls in and blends its end points with handles taken from
 * neighbouring points.
 */
#include "game/paths/BezierSpline.h"

namespace game {

Vec3 BezierSpline::PointAt(float t) const {
    const int stretches = static_cast<int>(points.size()) - 1;
    const float along = Clamp01(t) * stretches;
    // At `t` = 1 the index would pass the last stretch; the cap keeps it there with `u` = 1, which
    // yields the final point.
    const int i = std::min(static_cast<int>(along), stretches - 1);
    const float u = along - i;
    const float v = 1 - u;
    const Vec3 from = points.at(i);
    const Vec3 to = points.at(i + 1);
    return v * v * v * from + 3 * v * v * u * (from + HandleAt(i)) + 3 * v * u * u * (to - HandleAt(i + 1)) +
           u * u * u * to;
}

Vec3 BezierSpline::HandleAt(int index) const {
    const int last = static_cast<int>(points.size()) - 1;
    return (points[std::min(index + 1, last)] - points[std::max(index - 1, 0)]) / 6.0f;
}

}  // namespace game
