#pragma once

#include "engine/math/Math.h"

union SDL_Event;

namespace platform {

/// Turns the window's events into the engine's one finger and its keys, and follows whether the game is in view.
/// The finger is the left mouse button or the first touch, which SDL reports as that button.
class WindowEvents {
public:
    /// Handles all that are waiting. The sizes are the window's, in points and in pixels.
    void Pump(engine::Vec2 pointSize, engine::Vec2 pixelSize);

    /// The window was closed, or the process was asked to end.
    bool WantsToQuit() const { return _wantsToQuit; }
    bool IsInBackground() const { return _inBackground; }

private:
    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    void MoveTo(int x, int y);
    void Lift();

    engine::Vec2 _pointSize{1};
    engine::Vec2 _pixelSize{1};
    engine::Vec2 _finger{0};
    bool _fingerDown = false;
    bool _wantsToQuit = false;
    bool _inBackground = false;
};

}  // namespace platform
