/*
 * Tracks the pressed flag and passes a click on only while the button is usable; a toggle flips
 * through its own `OnClick`.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsUsable() const {
    return interactable && IsActiveAndEnabled() && GroupEffect::On(GetObject()).interactable;
}

void Button::HandlePointerDown(const PointerEvent&) {
    _pressed = true;
}

void Button::HandlePointerUp(const PointerEvent&) {
    _pressed = false;
}

void Button::HandlePointerClick(const PointerEvent&) {
    if (IsUsable()) OnClick.Invoke();
}

void Toggle::SetOn(bool on) {
    if (checkmark) checkmark->SetActive(on);
    // Setting the present value again only refreshes the checkmark, which is what `OnCreate`
    // relies on.
    if (std::exchange(_on, on) != on) OnValueChanged.Invoke(on);
}

void Toggle::OnCreate() {
    OnClick.Add(this, [this] { SetOn(!_on); });
    SetOn(_on);
}

}  // namespace engine
