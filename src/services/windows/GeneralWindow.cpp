/*
 * Each override replaces the default scale animation, which `Window::Initialize` sets just before
 * it calls `OnAwake`.
 */
#include "services/windows/GeneralWindow.h"

#include "services/windows/WindowAnimations.h"

namespace services {

void GeneralWindow::OnAwake() {
    animation = FadeAnimationWindow::Instance(*this);
}

void CostumeWindow::OnAwake() {
    animation = InstantAnimation::Instance(*this);
}

void SettingsWindow::OnAwake() {
    animation = FadeBubbleScaleAnimation::Instance(*this, 0.75f);
}

}  // namespace services
