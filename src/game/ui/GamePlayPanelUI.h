#pragma once

#include <string>
#include <vector>

#include "game/ui/UIPanel.h"

namespace game {

/// The battle HUD: the battle button with its lock and warnings, the wave read-out, the alerts, the reroll buttons'
/// state and the double-speed button. It also tells the board and the table when a touch lands on the interface.
class GamePlayPanelUI : public UIPanel {
public:
    static inline Ref<GamePlayPanelUI> Instance;

    Ref<Label> _levelText;
    Ref<Label> _waveAlertText;
    Ref<Label> costFiguresText;
    Ref<Label> _coinRewardText;
    Ref<Label> _speedUpTimerText;
    std::vector<Ref<Object>> _waveAmountShowerList;  ///< Child 0 of each is its passed mark, child 1 its current mark.
    Ref<Object> bonusLevelText;
    Ref<Object> hardLevelText;
    Ref<Object> hardLevelText2;
    Ref<Object> hardLevelTextOff;
    Ref<Object> _battleBtnOff;  ///< Locks the battle button by lying over it.
    Ref<Object> _spawnBtnOff;
    Ref<Object> _spawnBtn;
    Ref<Object> _battleBtn;
    Ref<Object> _getCoinsBtn;
    Ref<Object> _notEnough;
    Ref<Object> rvReroll;
    Ref<Object> rvRerollOff;
    Ref<Object> warningPanel;  ///< Free figures are still on the table.
    Ref<Object> warningPanel2;
    Ref<Object> newBlocksPanel;  ///< On a hard level: figures can be bought.
    Ref<Object> speed2xImg;
    Ref<Image> _speedImage;  ///< The speed button; its first child is the video badge.
    std::string _speedOffSprite;
    Ref<Image> _mergeAlertIMG;
    Ref<Image> _pathBlockedAlertIMG;
    Ref<Animator> _hardLevelAlertAnimator;
    Ref<Animator> _bonusLevelAlertAnimator;
    Ref<Animator> _wavePassedAlertAnimator;
    Ref<Animator> _waveAlertAnimator;
    Ref<Animator> _entrance2Animator;
    Ref<Object> _coinHolderTransform;
    Ref<Animator> _speedBtnAnimator;

    bool IsSpeedUp = false;
    bool IsWaveStart = false;
    bool CanMerge = false;  ///< The merge hint is shown.
    bool IsAnyPath = false;
    bool SpawnBtnAnim = false;
    /// While a lesson clears this, the lesson decides through `BattleBtnOffState` whether a battle can start.
    bool _canHandleBattleBtnOff = true;
    bool _canScaleReroll = true;

    // Buttons

    void UpdateButtonsState();
    void BattleBtn();
    void SetCanScaleState(bool canScale);
    void CanHandleBattleBtnOff();
    void CantHandleBattleBtnOff();
    /// True unlocks the battle button while a lesson holds the gate.
    void BattleBtnOffState(bool state);
    /// Only tints the battle button.
    void BattleBtnOff(bool off);
    void AddAdIcon() { _getCoinsBtn->SetActive(true); }
    void RemoveAdIcon() { _getCoinsBtn->SetActive(false); }
    void GetFiguresWithRv();
    void GetMoney();

    // Small panels

    bool IsInactivePanel() const { return warningPanel->IsActiveInHierarchy(); }
    void CloseWarningPanel();
    void CloseNewBlocksPanel();
    void OpenWarningPanel2() { warningPanel2->SetActive(true); }
    void CloseWarningPanel2();
    void NotEnough();
    void CloseNotEnough();
    int GetCoinReward() const { return _coinReward; }
    void SetCoinReward(int reward);

    // Alerts

    static void HardLevelAlert();
    static void HideHardLevelAlert();
    static void BonusLevelAlert();
    static void MergeAlert();
    static void CantMergeAlert();
    void Entrance2();

    // The screen

    /// The world point behind the coin counter.
    Vec3 CoinToMoneyHolder(Ref<Object> obj = nullptr) const;
    static bool IsPointerOverUIObject();
    static bool IsPointerOverUIObject(Vec2 screenLocation);
    /// Topmost first.
    static std::vector<Ref<Object>> RaycastUI(Vec2 screenLocation);

    // Double speed

    void SpeedBtn();
    /// Shows the video that buys a new budget of double speed.
    void Speed2x();
    bool GetSpeed() const { return IsSpeedUp; }
    void SetSpeed(bool speed);
    void SetTimeText();
    void SetSpeed2xImg(bool on);

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void OnWaveStart();
    void OnWaveEnd();
    void OnBattleOver() { IsWaveStart = false; }
    void OnPathChange(bool path);
    void ShowPathAlert(bool path);
    void UpdateWaveInfo();
    void UpdateSpawnPulse();
    void StopSpawnPulse();
    bool CanPressBattleBtn() const;
    bool ShowWarningBeforeBattle();
    void Get();

    void SetUpSpeedBtn();
    void RestoreSpeed();
    void RunSpeedBudget();
    void SpeedUp();
    void ShowSpeed(bool isOn, bool needsVideo);

    Ref<Camera> _camera;
    int _coinReward = 0;
    bool _wasBattleKeyPressed = false;
    float _timer2x = 0;  ///< Seconds of the double-speed budget that are used.
    bool _battleBtnState = false;
    Tween tween;  ///< The spawn button's pulse.
};

}  // namespace game
