/*
 * Draws a picture spanned by its object's x and y axes, or by the camera's, in the product of
 * sprite and material colour.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawListBuilder.h"

namespace engine {

void SpriteRenderer::Draw(DrawListBuilder& builder) const {
    const Material& look = MaterialOrDefault();
    const Mat4& place = GetObject().LocalToWorld();
    // The length of a matrix column is the scale on that axis, which a camera-facing sprite keeps.
    const Vec3 right = faceCamera ? builder.GetView().right * Length(place[0]) : Vec3(place[0]);
    const Vec3 up = faceCamera ? builder.GetView().up * Length(place[1]) : Vec3(place[1]);
    builder.Sheet(sprite, look)
        .AddPicture(place[3], right * size.x, up * size.y, {Vec2(0), Vec2(1)},
                    Premultiplied(color * look.color, look.blend));
}

}  // namespace engine
