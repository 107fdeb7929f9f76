#pragma once

#include "game/boosters/BoosterType.h"
#include "game/boosters/BoostersManager.h"
#include "game/boosters/ShineSweep.h"

namespace game {

/// A booster's button. It shows how many uses the player owns, spends one when the booster can work, and with none
/// left opens a panel that refills it for coins or a video.
class Booster : public Component {
public:
    BoosterType boosterType = BoosterType::NewBlock;
    float boosterPrice = 0;  ///< Coins for one use.
    Event<> _onClick;        ///< The effect.
    Ref<Object> offBooster;  ///< The three overlays catch the button's taps while they are shown.
    Ref<Object> addIcon;
    Ref<Object> lockedImg;
    Ref<Object> getFreeBoosterPanel;
    Ref<Object> getBtn;
    Ref<Object> getFreeBtn;
    Ref<Object> particle;
    Ref<Object> countBadge;  ///< Hidden while the button is locked.
    Ref<Label> boosterCountText;
    Ref<Image> _boosterImg;
    BoostersManager::SkinSprites _boosterImgSprites;
    Ref<Object> _boosterIcon;  ///< Shown, with `rewardPanel`, while a refill arrives.
    Ref<Object> rewardPanel;
    std::shared_ptr<Material> shineMat;

    /// The first level on which that booster can be used.
    static int FirstLevel(BoosterType type);

    void OnClick();
    void OnClickAddIcon();
    void GetWithMoney();
    void BoosterRewarded();
    void ClosePanel();

    void Lock() { SetLocked(true); }
    void Unlock() { SetLocked(false); }
    int GetBoosterCount() const;
    void SetBoosterCount(int count);
    /// Whether this button's own boost is running.
    bool GetBoosterStats() const;

private:
    void Start() override;
    void Update() override;
    void ListenAsBattleBooster();
    void ListenAsPreparationBooster();
    bool IsBattleBooster() const;
    bool IsInUsablePhase() const { return IsBattleBooster() == _isWaveStarted; }
    void SetLocked(bool locked);
    bool CanWork();
    void OnBooster() { offBooster->SetActive(false); }
    void OffBooster();
    void UpdateButtons();
    void UpdateBoosterImg();
    void SetNewBlockBoosterState();
    void CheckWithDelay();
    void UpdateNewCannonBoosterUI();
    void HidePanel();
    void ClosePanelWithAnimation(int uses);
    void ShowRefill();

    ShineSweep _shine;
    Tween _pulse;
    bool _isWaveStarted = false;
    bool _videoWatched = false;
};

}  // namespace game
