/*
 * Draws a line by building a temporary ribbon from its fields and handing that to the builder.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawListBuilder.h"
#include "engine/render/Ribbon.h"

namespace engine {

void LineRenderer::Draw(DrawListBuilder& builder) const {
    const Vec3 normal = alignment == LineAlignment::Ground ? Up : -builder.GetView().forward;
    Ribbon ribbon{positions, normal, startWidth, endWidth, startColor, endColor, loop, cornerVertices, textureScale};
    if (!worldSpace) {
        // Only the ribbon's points move to the world; positions stays local.
        for (Vec3& point : ribbon.points) point = GetObject().TransformPoint(point);
    }
    ribbon.Draw(builder, MaterialOrDefault());
}

}  // namespace engine
