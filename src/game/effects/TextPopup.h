#pragma once

#include <functional>
#include <string>

#include "game/effects/PopupType.h"
#include "services/Prelude.h"

namespace game {

/// A pooled floating text, such as a damage number.
class TextPopup : public Component {
public:
    Ref<CanvasGroup> Fade;
    Ref<Object> StartPoint;
    Ref<Object> EndPoint;
    Ref<Object> Move;  ///< The part that rises and grows.
    Ref<Label> Text;
    float StillDuration = 0.7f;  ///< Seconds until a popup shown without animation goes back to the pool.
    float Value = 0;
    std::function<void(TextPopup&)> OnHide;  ///< Cleared as an animation starts.

    /// Rises and grows, shrinks and fades, then goes back to the pool.
    void Animate(float fadeDuration, float moveDuration, PopupType type, float scaleAmount, float scaleDownDuration);
    /// Stays as it is for `StillDuration`, then goes back to the pool.
    void ShowStill();
    void ResetPopup();
    void SetMessage(const std::string& message);
    void SetPopupType(PopupType type) { _type = type; }
    /// Goes back to the pool now.
    void DestroyMe();
    float PassedTime() const { return _passedTime; }

private:
    void Update() override;

    float _passedTime = 0;
    bool _countPassedTime = false;
    Tween _sequence;
    PopupType _type = PopupType::Damage;
};

}  // namespace game
