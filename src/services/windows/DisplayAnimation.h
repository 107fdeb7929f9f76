#pragma once

#include "services/Prelude.h"

namespace services {

class Window;

/// How a window, which owns it, appears and disappears. One that takes time keeps the window's `Animating` set.
class DisplayAnimation {
public:
    virtual ~DisplayAnimation() = default;

    /// Shows the panel and the backdrop at once, and ends with `EndOpening`.
    virtual void Open() = 0;
    /// Ends with both hidden and `EndClosing`.
    virtual void Close() = 0;

protected:
    explicit DisplayAnimation(services::Window& window) : Window(window) {}

    /// The engine's, unless the window itself stops that one.
    Clock AnimationClock() const;
    void SetShown(bool shown) const;
    void EndOpening() const;
    void EndClosing() const;
    void FadeIn(float alpha, float seconds) const;
    void FadeOut(float seconds) const;

    services::Window& Window;
};

}  // namespace services
