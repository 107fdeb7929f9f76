/*
 * Takes a popup through opening and closing, with hooks called around each step. The animated path
 * hands over to `animation`, which later calls back into the end hooks; the forced path shows or
 * hides directly and never reaches them. Both paths share the one-time setup and the stopping of
 * time.
 */
#include "services/windows/Window.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "services/sound/Sounds.h"
#include "services/time/TimeManager.h"
#include "services/windows/WindowAnimations.h"

namespace services {

void Window::OpenWindow() {
    if (Animating || !CanAnimateOpen()) return;
    Initialize();
    Opened = true;
    OnWindowOpening();
    animation->Open();
    OnOpeningWindow();
    SetTimeStopped(true);
    // Must come before the animation's end, which enables the buttons again. An animation that
    // ended inside `Open` would leave them disabled.
    SetButtonsEnabled(false);
    OnWindowOpened();
}

void Window::CloseWindow() {
    if (Animating || !CanAnimateClose() || !Opened) return;
    HideWindow();
    Sounds::Play(SoundTypes::Click, VolumeLevels::Medium);
}

void Window::ForceOpen() {
    if (Animating) return;
    // Opening may come before `OnCreate`, so the setup is ensured here too.
    Initialize();
    SetShown(true);
    Opened = true;
    OnWindowOpening();
    OnOpeningWindow();
    SetTimeStopped(true);
    OnWindowOpened();
}

void Window::ForceClose() {
    if (Animating) return;
    Opened = false;
    OnWindowClosing();
    SetShown(false);
    SetTimeStopped(false);
    OnWindowClosed();
}

void Window::ResetButtons() {
    for (const Ref<Button>& button : ButtonsToDisable()) button->HandlePointerExit();
}

void Window::OpenAnimationEnd() {
    SetButtonsEnabled(true);
    WindowOpenEnd.Invoke();
}

void Window::HideWindow() {
    Opened = false;
    OnWindowClosing();
    animation->Close();
    // Time runs again as soon as closing starts, without waiting for a fade to finish.
    SetTimeStopped(false);
    OnWindowClosed();
}

void Window::Initialize() {
    // The exchange sets the flag and returns its old value, so later calls stop here and keep the
    // animation already chosen.
    if (std::exchange(init, true)) return;
    // The default goes in first, so that `OnAwake` can replace it.
    animation = ScaleAnimationWindow::Instance(*this);
    OnAwake();
}

void Window::SetShown(bool shown) {
    windowPanel->SetActive(shown);
    background->SetActive(shown);
}

void Window::SetTimeStopped(bool stopped) {
    if (!SlowTime) return;
    if (UseTimeManager) {
        stopped ? TimeManager::Pause() : TimeManager::Resume();
    } else {
        Time::SetScale(stopped ? 0 : 1);
    }
}

void Window::SetButtonsEnabled(bool enabled) {
    // With raycasts unblocked the group lets clicks through to whatever lies behind it.
    if (DisableBackground()) group->blocksRaycasts = enabled;
    for (const Ref<Button>& button : ButtonsToDisable()) button->SetEnabled(enabled);
}

}  // namespace services
