#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// An orthographic camera that looks along its object's +z.
class Camera : public Listed<Camera> {
public:
    float orthoSize = 10;  ///< Half the view's height, in world units.
    float nearClip = 0.3f;
    float farClip = 300;
    Color background = Black;

    /// The active camera that was enabled first, or empty.
    static Ref<Camera> Main();

    /// Width over height.
    float Aspect() const;
    Mat4 ViewMatrix() const;
    /// To OpenGL's clip space.
    Mat4 ProjectionMatrix() const;

    /// Screen pixels, with the distance in front of the camera as z.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec2 pixels, float depth = 0) const;
    Ray ScreenPointToRay(Vec2 pixels) const;

private:
    float PixelsPerUnit() const;
};

}  // namespace engine
