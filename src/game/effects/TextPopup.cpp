/*
 * Runs a popup from its start to its return to the pool. _sequence holds the tween or delay in
 * progress, and each start kills it first, so an earlier run cannot send a reused popup back too
 * soon.
 */
#include "game/effects/TextPopup.h"

#include "engine/tween/Motion.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/effects/TextPopupPool.h"

namespace game {

void TextPopup::Animate(float fadeDuration, float moveDuration, PopupType type, float scaleAmount,
                        float scaleDownDuration) {
    _sequence.Kill();
    ResetPopup();
    OnHide = nullptr;
    Value = 0;
    Fade->alpha = 1;
    _countPassedTime = true;
    _type = type;
    // Join runs beside the step before it: with a move of 2.5, a fade of 1 and a shrink of 0.3,
    // the whole sequence takes 3.5 seconds.
    _sequence = tween::MakeSequence(this)
                    .Append(tween::LocalMove(Move, EndPoint->LocalPosition(), moveDuration))
                    .Join(tween::Scale(Move, scaleAmount, moveDuration).SetEase(Ease::OutSine))
                    .Append(tween::Scale(Move, 0.0f, scaleDownDuration).SetEase(Ease::InSine))
                    .Join(tween::Field(Fade, Fade->alpha, 0, fadeDuration))
                    .OnComplete(this, [this] {
                        if (OnHide) OnHide(*this);
                        DestroyMe();
                    });
}

void TextPopup::ShowStill() {
    _sequence.Kill();
    Fade->alpha = 1;
    _sequence = tween::DelayedCall(this, StillDuration, [this] { DestroyMe(); });
}

void TextPopup::ResetPopup() {
    Move->SetLocalPosition(StartPoint->LocalPosition());
    Move->SetLocalScale(1);
    _countPassedTime = false;
    _passedTime = 0;
}

void TextPopup::SetMessage(const std::string& message) {
    Text->text = message;
}

void TextPopup::DestroyMe() {
    // An inactive popup is not handed over again, so a second call cannot pool it twice.
    if (!GetObject().IsActiveSelf()) return;
    _sequence.Kill();
    TextPopupPool::Instance->Add(this, _type);
    ResetPopup();
}

void TextPopup::Update() {
    if (_countPassedTime) _passedTime += Time::Delta();
}

}  // namespace game
