#pragma once

#include "engine/math/Math.h"

namespace engine {

struct PointerEvent {
    Vec2 position;  ///< Screen pixels.
    Vec2 pressPosition;
};

/// A component that hears the finger on a canvas. A press goes to the nearest object, from the graphic that was hit
/// upwards, with an enabled handler; all the handlers of that object then hear everything until the release.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void HandlePointerDown(const PointerEvent& /*event*/) {}
    /// Wherever the finger is lifted, and when a drag takes it over.
    virtual void HandlePointerUp(const PointerEvent& /*event*/) {}
    /// After the release, if that was on the same object.
    virtual void HandlePointerClick(const PointerEvent& /*event*/) {}
    /// The held finger slid off the object, or back on.
    virtual void HandlePointerExit() {}
    virtual void HandlePointerEnter() {}
};

/// A component that follows a finger once it has moved a little. It is found like a pointer handler; when that one is
/// on another object, the drag takes the press away from it.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void HandleBeginDrag(const PointerEvent& /*event*/) {}
    virtual void HandleDrag(const PointerEvent& /*event*/) {}
    virtual void HandleEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace engine
