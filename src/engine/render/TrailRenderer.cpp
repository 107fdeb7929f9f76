#include "engine/render/TrailRenderer.h"

#include "engine/render/DrawListBuilder.h"
#include "engine/render/Ribbon.h"

namespace engine {

void TrailRenderer::LateUpdate() {
    constexpr float spacing = 0.1f;
    const Vec3 here = GetObject().Position();
    if (_points.empty() || Distance(_points.front().position, here) > spacing) _points.push_front({here, Time::Now()});
    while (!_points.empty() && _points.back().time < Time::Now() - time) _points.pop_back();
}

void TrailRenderer::Draw(DrawListBuilder& builder) const {
    Ribbon ribbon{{GetObject().Position()}, -builder.GetView().forward, startWidth, endWidth, startColor, endColor};
    for (const Point& point : _points) ribbon.points.push_back(point.position);
    ribbon.Draw(builder, MaterialOrDefault());
}

}  // namespace engine
