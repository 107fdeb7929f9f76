#include "game/ui/WinPanelUI.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Label.h"
#include "game/flow/EventsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/MoneyData.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "game/table/TableController.h"
#include "services/ads/AdsContainer.h"
#include "services/sound/Sounds.h"

namespace game {
namespace {

float Reward() {
    return static_cast<float>(EnemySpawner::GetWinMoneyAmount());
}

}  // namespace

void WinPanelUI::OnCreate() {
    EventsManager::OnWin.Add(this, &WinPanelUI::Open);
    _coinText->GetObject().SetLocalScale(0);
}

void WinPanelUI::Open() {
    Sounds::Play(SoundTypes::Win, VolumeLevels::Medium);
    UIPanel::Open();
    After(2.8f, [this] { _noThanksArea->SetActive(true); });
    if (!std::exchange(_paid, true)) Pay(Reward(), "WinReward");
    _coinText->text = fmt::format("{}", _paidAmount);
    tween::Scale(_coinText->GetObject(), 1, 0.4f).SetDelay(1.5f);
    if (LevelData::Level() <= 3) _rewardsBtn->SetActive(false);
    After(1, [this] { tween::Scale(_rewardsBtn->Child(0), 1.1f, 0.8f).SetLoops(-1, LoopType::Yoyo); });
}

// In the step of the payment, so that both are stored together, but after the win's other listeners have seen the
// level that was won.
void WinPanelUI::LateUpdate() {
    if (_paid) RaiseLevel();
}

// The last wave is cleared a moment before the win is announced. All its listeners must hear of it, or the next start
// would report the following level as abandoned.
void WinPanelUI::OnApplicationQuit() {
    if (!EnemySpawner::Instance->IsLevelWon()) return;
    if (!_paid) EventsManager::FireOnWin();
    RaiseLevel();
}

void WinPanelUI::RaiseLevel() {
    if (std::exchange(_incrementedLevel, true)) return;
    log::Message("Fired increment level {}", GameManager::Level);
    LevelData::LevelUp();
}

void WinPanelUI::LoadNextLevel() {
    RaiseLevel();
    tween::KillAll();
    TableController::ResetFreeRerollLimit();
    GameManager::reviveCount = 0;
    Sounds::Play(SoundTypes::Click, VolumeLevels::Medium);
    MyPath::ClearDatas();
    EnemySpawner::enemies.clear();
    scenes::Load(scenes::ActiveIndex());
}

void WinPanelUI::DoubleRewarded() {
    Sounds::Play(SoundTypes::Click, VolumeLevels::Medium);
    log::Message("X2Reward");
    const auto onStarted = [this] { _rewardsBtn->SetActive(false); };
    AdsContainer::Instance->ShowRewarded(
        this, "X2Reward", [this] { OnDoubled(); }, {}, AdsContainer::GetRvData(), onStarted);
}

void WinPanelUI::OnDoubled() {
    _rewardsBtn->SetActive(false);
    Pay(Reward(), "DoubleWinReward");
    _coinText->text = fmt::format("{}", _paidAmount);
    tween::Scale(_coinText->GetObject(), 1.3f, 0.5f);
    tween::Scale(_coinText->GetObject(), 1, 0.3f).SetDelay(1);
    After(0.5f, [this] {
        particle->SetActive(true);
        particle2->SetActive(true);
    });
    Sounds::Play(SoundTypes::Confetti, VolumeLevels::Medium);
    EventsManager::FireOnX2Rewards();
}

void WinPanelUI::MultiplyRewarded() {
    Sounds::Play(SoundTypes::Click, VolumeLevels::Medium);
    log::Message("MultiplyCoins");
    AdsContainer::Instance->ShowRewarded(
        this, "MultiplyCoins", [this] { OnMultiplied(); }, {}, AdsContainer::GetRvData());
}

void WinPanelUI::OnMultiplied() {
    _animator->SetFloat("Speed", 0);
    multiplyBtn->SetActive(false);
    Pay((_multiplierValue - 1) * Reward(), "");
    _coinText->text = fmt::format("{}", _paidAmount);
}

// The read-out shows what the level has paid in all, so that the second offer taken adds to the first.
void WinPanelUI::Pay(float amount, const std::string& reason) {
    MoneyData::Add(amount, reason);
    _paidAmount += amount;
}

void WinPanelUI::After(float seconds, Tween::Action action) {
    tween::DelayedCall(this, seconds, std::move(action), Clock::Unscaled);
}

}  // namespace game
