/*
 * Takes a popup from the pool, sets it up in Take, then starts its animation or its still display;
 * the popup returns itself to the pool afterwards.
 */
#include "game/effects/TextPopupController.h"

#include "game/effects/TextPopupPool.h"

namespace game {

Ref<TextPopup> TextPopupController::ShowPopup(PopupType type, Vec2 point, const std::string& message) {
    const Ref<TextPopup> popup = Take(type, Vec3(point, 0), message);
    if (popup) popup->Animate(FadeDuration, MoveDuration, type, ScaleAmount, ScaleDownDuration);
    return popup;
}

Ref<TextPopup> TextPopupController::ShowPopupWithoutAnimation(PopupType type, Vec3 point, const std::string& message) {
    const Ref<TextPopup> popup = Take(type, point, message);
    if (popup) popup->ShowStill();
    return popup;
}

Ref<TextPopup> TextPopupController::Take(PopupType type, Vec3 point, const std::string& message) {
    if (!IsEnabled()) return nullptr;
    const Ref<TextPopup> popup = TextPopupPool::Instance->Get(type);
    popup->GetObject().SetPosition(point);
    popup->GetObject().SetParent(Parent);
    // ShowStill does not set the type itself, and DestroyMe passes it to the pool when the popup
    // goes back.
    popup->SetPopupType(type);
    popup->SetMessage(message);
    return popup;
}

}  // namespace game
