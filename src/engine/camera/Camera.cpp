/*
 * Converts between world space, screen pixels and clip space for an orthographic view. The pixel
 * conversions share PixelRect and PixelsPerUnit, so both directions agree.
 */
#include "engine/camera/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/Input.h"

namespace engine {

Ref<Camera> Camera::Main() {
    Ref<Camera> first;
    All().ForEach([&](Camera& camera) {
        if (!first) first = camera;
    });
    return first;
}

float Camera::Aspect() const {
    return forcedAspect > 0 ? forcedAspect : PixelRect().size.x / PixelRect().size.y;
}

Rect Camera::PixelRect() const {
    return {viewport.min * screen::Size(), viewport.size * screen::Size()};
}

Vec2 Camera::PixelsPerUnit() const {
    // On a full 1920 by 1080 screen with orthoSize 10, both axes give 54 pixels per unit; a forced
    // aspect makes them differ.
    return PixelRect().size / (2 * orthoSize * Vec2(Aspect(), 1));
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the object's placement: move by minus its position, then undo its rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetObject().Rotation())), -GetObject().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const float halfWidth = orthoSize * Aspect();
    // Shrinks the full clip square onto the viewport. A right half, centred at (0.75, 0.5), gives
    // offset (0.5, 0) and scale (0.5, 1).
    const Mat4 toViewport = Compose(Vec3(viewport.Center() * 2.0f - 1.0f, 0), NoRotation, Vec3(viewport.size, 1));
    return toViewport * glm::orthoLH_NO(-halfWidth, halfWidth, -orthoSize, orthoSize, nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 inView = glm::conjugate(GetObject().Rotation()) * (point - GetObject().Position());
    return {Vec2(inView) * PixelsPerUnit() + PixelRect().Center(), inView.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 pixels, float depth) const {
    const Vec3 inView((pixels - PixelRect().Center()) / PixelsPerUnit(), depth);
    return GetObject().Position() + GetObject().Rotation() * inView;
}

Ray Camera::ScreenPointToRay(Vec2 pixels) const {
    // Orthographic rays are parallel; only their origins differ.
    return {ScreenToWorldPoint(pixels, nearClip), GetObject().ForwardAxis()};
}

}  // namespace engine
