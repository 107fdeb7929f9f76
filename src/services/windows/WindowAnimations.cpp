/*
 * Carries out the window animations with tweens on the clock that the base class picks. Opening
 * shows the window, starts the motion and returns; the end is reported later by a completion or a
 * delayed call. Closing follows the same path, except for the scale animation, which finishes
 * within the call.
 */
#include "services/windows/WindowAnimations.h"

#include "engine/tween/Motion.h"
#include "services/windows/Window.h"

namespace services {
namespace {

constexpr float PlainSeconds = 0.5f;

}  // namespace

std::unique_ptr<DisplayAnimation> ScaleAnimationWindow::Instance(services::Window& window) {
    return std::unique_ptr<DisplayAnimation>(new ScaleAnimationWindow(window));
}

void ScaleAnimationWindow::Open() {
    Window.Animating = true;
    SetShown(true);
    // Set on each opening, since the previous one left the panel at full scale.
    Window.windowPanel->SetLocalScale(from);
    tween::Scale(Window.windowPanel, 1, PlainSeconds).SetClock(AnimationClock()).OnComplete(Window, [this] {
        EndOpening();
    });
}

void ScaleAnimationWindow::Close() {
    SetShown(false);
    // Reported inside `Close`, so `WindowCloseEnd` fires before `HideWindow` resumes time and
    // calls `OnWindowClosed`.
    EndClosing();
}

std::unique_ptr<DisplayAnimation> FadeAnimationWindow::Instance(services::Window& window) {
    return std::unique_ptr<DisplayAnimation>(new FadeAnimationWindow(window));
}

void FadeAnimationWindow::Open() {
    FadeIn(1, PlainSeconds);
}

void FadeAnimationWindow::Close() {
    FadeOut(PlainSeconds);
}

std::unique_ptr<DisplayAnimation> FadeBubbleScaleAnimation::Instance(services::Window& window, float startScale) {
    return std::unique_ptr<DisplayAnimation>(new FadeBubbleScaleAnimation(window, startScale));
}

void FadeBubbleScaleAnimation::Open() {
    // The fade alone marks the window as animating and reports the end; the sequence below has no
    // completion of its own.
    FadeIn(_alpha, _time);
    const Ref<Object> panel = Window.windowPanel;
    panel->SetLocalScale(_scale);
    // The three shares add up to 1, so the wobble lasts as long as the fade: of 0.375 seconds, 0.1
    // go to overshooting, 0.2 to dipping below full size and 0.075 to settling at 1.
    tween::MakeSequence(panel)
        .Append(tween::Scale(panel, 1.05f, _time * 0.26666668f).SetEase(Ease::InQuad))
        .Append(tween::Scale(panel, 0.975f, _time * 0.53333336f))
        .Append(tween::Scale(panel, 1, _time * 0.2f))
        .SetClock(AnimationClock());
}

std::unique_ptr<DisplayAnimation> InstantAnimation::Instance(services::Window& window) {
    return std::unique_ptr<DisplayAnimation>(new InstantAnimation(window));
}

void InstantAnimation::Open() {
    SetShown(true);
    Window.Animating = false;
    const auto end = [this] { EndOpening(); };
    // Delayed because `OpenWindow` disables the buttons after `Open` returns; an end reported at
    // once would enable them too early.
    tween::DelayedCall(Window, OneFrame, end, AnimationClock());
}

void InstantAnimation::Close() {
    Window.Animating = false;
    SetShown(false);
    const auto end = [this] { EndClosing(); };
    tween::DelayedCall(Window, OneFrame, end, AnimationClock());
}

}  // namespace services
