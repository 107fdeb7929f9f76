#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/PelkoEvents.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/flow/LevelData.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "game/ui/GamePlayPanelUI.h"
#include "services/ads/AdsContainer.h"
#include "services/sound/Sounds.h"

namespace game {
namespace {

constexpr const char* FreeFiguresWarningKey = "BTN";
constexpr const char* HardLevelHintKey = "hardLvlInfo";

bool HoldsFreeFigure(Ref<TableSensor> slot) {
    const Ref<Figure> figure = slot->GetFigure();
    return figure && (figure->IsUnlocked() || (figure->IsWithCoin && figure->Cost() == 0));
}

bool HasObtainedFigures() {
    return PelkoEvents::Instance->RvBlocks() + PelkoEvents::Instance->PurchasedBlocks() > 0;
}

}  // namespace

void GamePlayPanelUI::UpdateButtonsState() {
    const bool isReady = !IsWaveStart && IsAnyPath;
    const bool hasFigures = MyPath::FiguresCountOnGrid() > 0;
    _battleBtnOff->SetActive(!isReady || !(_canHandleBattleBtnOff ? hasFigures : _battleBtnState));
    hardLevelTextOff->SetActive(hardLevelText->IsActiveInHierarchy() && !(isReady && hasFigures));
    costFiguresText->text = std::to_string(TableController::FiguresPrices);
    UpdateSpawnPulse();
}

void GamePlayPanelUI::UpdateSpawnPulse() {
    const bool isOff = _spawnBtnOff->IsActiveInHierarchy();
    if (!isOff && !SpawnBtnAnim && _spawnBtn->LocalScale().x > 0 && _canScaleReroll) {
        _spawnBtn->SetLocalScale(1);
        tween = engine::tween::Scale(_spawnBtn, 1.1f, 0.5f)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Yoyo)
                    .SetClock(Clock::Unscaled);
        SpawnBtnAnim = true;
    } else if (isOff || rvRerollOff->IsActiveInHierarchy()) {
        StopSpawnPulse();
    }
}

void GamePlayPanelUI::StopSpawnPulse() {
    SpawnBtnAnim = false;
    tween.Kill();
    _spawnBtn->SetLocalScale(1);
}

void GamePlayPanelUI::SetCanScaleState(bool canScale) {
    _canScaleReroll = canScale;
    if (!canScale) {
        engine::tween::Kill(_spawnBtn);
        StopSpawnPulse();
    }
    UpdateButtonsState();
}

void GamePlayPanelUI::CanHandleBattleBtnOff() {
    _canHandleBattleBtnOff = true;
    UpdateButtonsState();
}

void GamePlayPanelUI::CantHandleBattleBtnOff() {
    _canHandleBattleBtnOff = false;
    UpdateButtonsState();
}

void GamePlayPanelUI::BattleBtnOffState(bool state) {
    _battleBtnState = state;
    UpdateButtonsState();
}

void GamePlayPanelUI::BattleBtnOff(bool off) {
    _battleBtn->Get<Image>()->color = off ? _battleBtnOff->Get<Image>()->color : White;
}

// The key must not do what the finger could not: not under the lock or a panel, nor with the finger busy elsewhere.
bool GamePlayPanelUI::CanPressBattleBtn() const {
    return !input::PointerHeld() && std::ranges::any_of(canvas::TappableButtons(), [&](const TappableButton& control) {
        return _battleBtn == &control.button->GetObject();
    });
}

void GamePlayPanelUI::BattleBtn() {
    if (!ShowWarningBeforeBattle()) EnemySpawner::Instance->StartWave();
}

bool GamePlayPanelUI::ShowWarningBeforeBattle() {
    TableController::Slots slots = TableController::Instance->OpenSensors();
    std::erase_if(slots, [](Ref<TableSensor> slot) { return slot->IsEmpty; });

    if (std::ranges::any_of(slots, HoldsFreeFigure) && settings::GetInt(FreeFiguresWarningKey) == 0 &&
        LevelData::Level() >= 3) {
        _battleBtnOff->SetActive(true);
        warningPanel->SetActive(true);
        settings::SetInt(FreeFiguresWarningKey, 1);
        return true;
    }
    if (settings::GetInt(HardLevelHintKey) == 0 && EnemySpawner::IsHardLevel() && !HasObtainedFigures() &&
        std::ranges::any_of(slots, [](Ref<TableSensor> slot) { return slot->CanBuy(); })) {
        newBlocksPanel->SetActive(true);
        settings::SetInt(HardLevelHintKey, 1);
        return true;
    }
    return false;
}

void GamePlayPanelUI::GetFiguresWithRv() {
    if (IsWaveStart) return;
    if (TableController::TryGetFigureSpawnPoint()) {
        Get();
    } else {
        rvReroll->SetActive(true);
    }
    Sounds::Play(SoundTypes::Click, VolumeLevels::Medium);
}

void GamePlayPanelUI::Get() {
    log::Message("GetFigures");
    const auto refill = [] {
        EventsManager::FireOnGetRVReroll();
        TableController::Instance->BuyFigures(true);
    };
    AdsContainer::Instance->ShowRewarded(this, "GetFigures", refill, {}, AdsContainer::GetRvData());
}

void GamePlayPanelUI::GetMoney() {
    Sounds::Play(SoundTypes::Click, VolumeLevels::Medium);
}

void GamePlayPanelUI::CloseWarningPanel() {
    UpdateButtonsState();
    warningPanel->SetActive(false);
}

void GamePlayPanelUI::CloseNewBlocksPanel() {
    UpdateButtonsState();
    newBlocksPanel->SetActive(false);
}

void GamePlayPanelUI::CloseWarningPanel2() {
    UpdateButtonsState();
    warningPanel2->SetActive(false);
    CanHandleBattleBtnOff();
}

void GamePlayPanelUI::NotEnough() {
    if (IsWaveStart) return;
    SetCoinReward(_coinReward);
    _notEnough->SetActive(true);
}

void GamePlayPanelUI::CloseNotEnough() {
    _notEnough->SetActive(false);
    UpdateButtonsState();
}

void GamePlayPanelUI::SetCoinReward(int reward) {
    _coinReward = reward;
    _coinRewardText->text = "+" + std::to_string(reward);
}

}  // namespace game
