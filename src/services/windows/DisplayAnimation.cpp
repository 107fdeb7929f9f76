/*
 * Holds the steps that the concrete animations share: choosing a clock, showing or hiding the
 * window, fading its group and reporting the end. A fade marks the window as animating, and its
 * completion clears that mark before calling the window's end hook.
 */
#include "services/windows/DisplayAnimation.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "services/windows/Window.h"

namespace services {

Clock DisplayAnimation::AnimationClock() const {
    // In this one case the window sets the engine's time scale to 0, and a tween on that clock
    // would never finish.
    return Window.SlowTime && !Window.UseTimeManager ? Clock::Unscaled : Clock::Engine;
}

void DisplayAnimation::SetShown(bool shown) const {
    Window.SetShown(shown);
}

void DisplayAnimation::EndOpening() const {
    // Cleared before the hook, so that a listener may open or close the window again.
    Window.Animating = false;
    Window.OpenAnimationEnd();
}

void DisplayAnimation::EndClosing() const {
    Window.Animating = false;
    Window.CloseAnimationEnd();
}

void DisplayAnimation::FadeIn(float alpha, float seconds) const {
    Window.Animating = true;
    // Made transparent before it is shown, or it could appear at its old alpha first.
    Window.group->alpha = 0;
    SetShown(true);
    tween::Fade(Window.group, alpha, seconds).SetClock(AnimationClock()).OnComplete(Window, [this] { EndOpening(); });
}

void DisplayAnimation::FadeOut(float seconds) const {
    Window.Animating = true;
    tween::Fade(Window.group, 0, seconds).SetClock(AnimationClock()).OnComplete(Window, [this] {
        // Hidden only once the fade is over, as it would otherwise not be seen.
        SetShown(false);
        EndClosing();
    });
}

}  // namespace services
