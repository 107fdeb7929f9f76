#pragma once

#include <vector>

#include "services/Prelude.h"

namespace game {

/// A smooth curve through its points, made of cubic Bezier stretches with automatic handles.
class BezierSpline : public Component {
public:
    std::vector<Vec3> points{Vec3(0), Vec3(0)};  ///< At least two, in world space.

    /// `t` runs from 0 to 1, and each stretch takes an equal share of it.
    Vec3 PointAt(float t) const;

private:
    Vec3 HandleAt(int index) const;
};

}  // namespace game
