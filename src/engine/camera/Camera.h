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
    Rect viewport{{0, 0}, {1, 1}};  ///< The fraction of the screen that the view is fitted to; it does not clip.
    float forcedAspect = 0;         ///< Above 0 it stretches the view to this shape.
    float fieldOfView = 60;         ///< Degrees. An orthographic view does not depend on it.

    /// The active camera that was enabled first, or empty.
    static Ref<Camera> Main();

    /// Width over height.
    float Aspect() const;
    /// The viewport in screen pixels.
    Rect PixelRect() const;
    Mat4 ViewMatrix() const;
    /// To OpenGL's clip space.
    Mat4 ProjectionMatrix() const;

    /// Screen pixels, with the distance in front of the camera as z.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec2 pixels, float depth = 0) const;
    Ray ScreenPointToRay(Vec2 pixels) const;

private:
    Vec2 PixelsPerUnit() const;
};

}  // namespace engine
