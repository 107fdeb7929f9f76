#include "engine/render/TrailRenderer.h"

#include "engine/render/DrawListBuilder.h"
#include "engine/render/Ribbon.h"

namespace engine {
namespace {

/// The least distance between two points, in world units.
constexpr float Spacing = 0.1f;

}  // namespace

void TrailRenderer::LateUpdate() {
    const Vec3 here = GetObject().Position();
    if (_points.empty() || Distance(_points.front().position, here) > Spacing) _points.push_front({here});
    // The point that the object rests on stays fresh, so that its next move starts there.
    _points.front().time = Time::Now();
    while (!_points.empty() && _points.back().time < Time::Now() - time) _points.pop_back();
}

void TrailRenderer::Draw(DrawListBuilder& builder) const {
    if (_points.size() < 2) return;
    Ribbon ribbon{{GetObject().Position()}, -builder.GetView().forward, startWidth, endWidth, startColor, endColor};
    for (const Point& point : _points) ribbon.points.push_back(point.position);
    ribbon.Draw(builder, MaterialOrDefault());
}

}  // namespace engine
