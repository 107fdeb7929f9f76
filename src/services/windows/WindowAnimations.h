/*
 * Declares the concrete ways for a window to appear and disappear. Constructors are private, so
 * each animation is made through its `Instance`, which hands ownership to the caller; the window
 * stores it in `animation`. Each keeps a reference to its window and must not outlive it.
 */
#pragma once

#include <memory>

#include "services/windows/DisplayAnimation.h"

namespace services {

/// Grows from half size, and vanishes at once.
class ScaleAnimationWindow : public DisplayAnimation {
public:
    static std::unique_ptr<DisplayAnimation> Instance(services::Window& window);
    void Open() override;
    void Close() override;

private:
    explicit ScaleAnimationWindow(services::Window& window) : DisplayAnimation(window) {}

    // Panel scale at the start of opening; it grows from here to 1.
    float from = 0.5f;
};

// Changes only the group's alpha, over the same time in both directions, and leaves the panel's
// scale alone.
class FadeAnimationWindow : public DisplayAnimation {
public:
    static std::unique_ptr<DisplayAnimation> Instance(services::Window& window);
    void Open() override;
    void Close() override;

private:
    explicit FadeAnimationWindow(services::Window& window) : DisplayAnimation(window) {}
};

/// Fades in with a wobble, and fades out.
class FadeBubbleScaleAnimation : public DisplayAnimation {
public:
    // At the default of 1 the panel does not grow in; only the wobble around full size remains.
    static std::unique_ptr<DisplayAnimation> Instance(services::Window& window, float startScale = 1);
    void Open() override;
    void Close() override { FadeOut(_time); }

private:
    FadeBubbleScaleAnimation(services::Window& window, float scale) : DisplayAnimation(window), _scale(scale) {}

    // Seconds for either fade, and for the whole wobble.
    float _time = 0.375f;
    float _scale;
    // The alpha at which fading in ends.
    float _alpha = 1;
};

/// No motion; the window hears of the end one frame later.
class InstantAnimation : public DisplayAnimation {
public:
    // A sixtieth of a second, used as a delay and not as a count of frames.
    static constexpr float OneFrame = 0.016666668f;

    static std::unique_ptr<DisplayAnimation> Instance(services::Window& window);
    void Open() override;
    void Close() override;

private:
    explicit InstantAnimation(services::Window& window) : DisplayAnimation(window) {}
};

}  // namespace services
