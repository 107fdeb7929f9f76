#pragma once

#include "game/ui/UIPanel.h"

namespace game {

/// Opens on a win, pays the level's reward, raises the stored level and offers videos that increase the reward.
class WinPanelUI : public UIPanel {
public:
    Ref<Label> _coinText;
    Ref<Object> _noThanksArea;
    Ref<Object> _rewardsBtn;  ///< Doubles the reward. Its first child pulses.
    Ref<Object> multiplyBtn;
    Ref<Object> particle;
    Ref<Object> particle2;
    Ref<Animator> _animator;  ///< Swings the multiplier, at its float "Speed".

    void Open() override;
    void LoadNextLevel();
    void DoubleRewarded();
    void MultiplyRewarded();
    void OnMultiplierValueChange(float value) { _multiplierValue = value; }

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnApplicationQuit() override;
    void RaiseLevel();
    void OnDoubled();
    void OnMultiplied();
    void Pay(float amount, const std::string& reason);
    void After(float seconds, Tween::Action action);

    float _multiplierValue = 1;
    float _paidAmount = 0;  ///< Coins, over the win reward and every offer taken.
    bool _paid = false;
    bool _incrementedLevel = false;
};

/// Passes the values that the multiplier's animation announces on to whoever shows or pays them.
class WinPanelMultiplierHandler : public Component {
public:
    Event<float> _onMultiplierChanged;

    void OnMultiplierCanged(float value) { _onMultiplierChanged.Invoke(value); }
};

}  // namespace game
