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
    return screen::Size().x / screen::Size().y;
}

float Camera::PixelsPerUnit() const {
    return screen::Size().y / (2 * orthoSize);
}

Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(GetObject().Rotation())), -GetObject().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const float halfWidth = orthoSize * Aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthoSize, orthoSize, nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 inView = glm::conjugate(GetObject().Rotation()) * (point - GetObject().Position());
    return {Vec2(inView) * PixelsPerUnit() + screen::Size() * 0.5f, inView.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 pixels, float depth) const {
    const Vec3 inView((pixels - screen::Size() * 0.5f) / PixelsPerUnit(), depth);
    return GetObject().Position() + GetObject().Rotation() * inView;
}

Ray Camera::ScreenPointToRay(Vec2 pixels) const {
    return {ScreenToWorldPoint(pixels, nearClip), GetObject().ForwardAxis()};
}

}  // namespace engine
