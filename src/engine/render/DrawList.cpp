/*
 * Gathers one frame into plain data: canvases and light first, then what the main camera sees.
 * Each renderer adds to a shared builder, whose batches end up in the list. Without a camera the
 * list still carries the canvases and the light, but no batches.
 */
#include "engine/render/DrawList.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

View ViewOf(const Camera& camera) {
    const Object& eye = camera.GetObject();
    // The orthographic size is half the height: with 5 and an aspect of 2, the half size is 10 by
    // 5.
    return {.worldToClip = camera.ProjectionMatrix() * camera.ViewMatrix(),
            .position = eye.Position(),
            .right = eye.RightAxis(),
            .up = eye.UpAxis(),
            .forward = eye.ForwardAxis(),
            .halfSize = Vec2(camera.Aspect(), 1) * camera.orthoSize};
}

}  // namespace

void Batch::AddQuad(const SheetVertex& a, const SheetVertex& b, const SheetVertex& c, const SheetVertex& d) {
    // The two triangles share the diagonal from a to c, so the corners must be given in order
    // around the quad.
    triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

void Batch::AddPicture(Vec3 centre, Vec3 right, Vec3 up, Rect uv, Vec4 color) {
    const auto corner = [&](float x, float y) {
        return SheetVertex{centre + right * (x - 0.5f) + up * (y - 0.5f), uv.min + uv.size * Vec2(x, y), color};
    };
    AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

DrawList CollectDrawList() {
    // Comes before the renderers draw, so that they find the poses of this frame.
    Animator::PoseAll();
    DrawList list{.size = screen::Size()};
    CollectCanvases(list.canvases);
    // With several lights, the last one visited wins.
    Light::All().ForEach([&](const Light& light) { list.daylight = light; });
    if (const Ref<Camera> camera = Camera::Main()) {
        list.background = camera->background;
        list.view = ViewOf(*camera);
        DrawListBuilder builder(list.view);
        Renderer::All().ForEach([&](const Renderer& renderer) { renderer.Draw(builder); });
        list.batches = builder.TakeBatches();
    }
    return list;
}

}  // namespace engine
