#pragma once

#include <vector>

#include "game/paths/BezierSpline.h"

namespace game {

/// Keeps a spline running through the positions of a line.
class LineToSpline : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    Ref<BezierSpline> Spline;

    /// Leaves the spline two points, both at the origin.
    void Clear() { Spline->points.assign(2, Vec3(0)); }
    bool HasChanged() const;
    void AddPoint(Vec3 position);

private:
    void Start() override { Clear(); }
    void Update() override;

    std::vector<Vec3> _prevPoints;
};

}  // namespace game
