#include "game/ui/GamePlayPanelUI.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasInput.h"
#include "engine/ui/Label.h"
#include "game/flow/Constants.h"
#include "game/flow/Data.h"
#include "game/flow/EventsManager.h"
#include "game/flow/LevelData.h"

namespace game {

void GamePlayPanelUI::OnCreate() {
    _coinReward = Constants::InitialCoinReward;
    Instance = this;
    _camera = Camera::Main();
    SetUpSpeedBtn();
    EventsManager::OnPathChange.Add(this, &GamePlayPanelUI::ShowPathAlert);
    if (LevelData::Level() <= 2) _spawnBtn->SetActive(false);
    EventsManager::OnWaveLoaded.Add(this, &GamePlayPanelUI::UpdateWaveInfo);
}

void GamePlayPanelUI::Start() {
    _levelText->text = "Level " + std::to_string(LevelData::Level());
    EventsManager::OnWaveEnd.Add(this, &GamePlayPanelUI::OnWaveEnd);
    EventsManager::OnWaveStart.Add(this, &GamePlayPanelUI::OnWaveStart);
    EventsManager::OnSpawnFigure.Add(this, &GamePlayPanelUI::UpdateButtonsState);
    EventsManager::OnReviveBtn.Add(this, &GamePlayPanelUI::OnBattleOver);
    EventsManager::OnWin.Add(this, &GamePlayPanelUI::OnBattleOver);
    EventsManager::OnLose.Add(this, &GamePlayPanelUI::OnBattleOver);
    EventsManager::OnReviveBtn.Add(this, &GamePlayPanelUI::UpdateButtonsState);
    EventsManager::UpdateBtnStates.Add(this, &GamePlayPanelUI::UpdateButtonsState);
    EventsManager::OnTableChange.Add(this, &GamePlayPanelUI::UpdateButtonsState);
    EventsManager::OnFigureChangeOnGrid.Add(this, &GamePlayPanelUI::UpdateButtonsState);
    EventsManager::OnPathChange.Add(this, &GamePlayPanelUI::OnPathChange);
    UpdateWaveInfo();
    UpdateButtonsState();
    RestoreSpeed();
}

void GamePlayPanelUI::Update() {
    // A step late, like a tap's release: a floating figure comes down at the press, and the route with it.
    if (std::exchange(_wasBattleKeyPressed, input::KeyPressed(Key::Space)) && CanPressBattleBtn()) BattleBtn();
    RunSpeedBudget();
}

void GamePlayPanelUI::OnDisable() {
    Data::SetLastGameSpeed(IsSpeedUp);
    if (Data::IsTakenSpeedUp() && _timer2x > 0) Data::SetSpeed2xTime(_timer2x);
}

void GamePlayPanelUI::OnPathChange(bool path) {
    IsAnyPath = path;
    UpdateButtonsState();
}

Vec3 GamePlayPanelUI::CoinToMoneyHolder(Ref<Object>) const {
    const Vec3 counter = _coinHolderTransform->Position();
    return _camera->ScreenToWorldPoint(counter, counter.z);
}

bool GamePlayPanelUI::IsPointerOverUIObject() {
    return IsPointerOverUIObject(input::PointerPosition());
}

bool GamePlayPanelUI::IsPointerOverUIObject(Vec2 screenLocation) {
    const auto hits = RaycastUI(screenLocation);
    return !hits.empty() && hits.front() && hits.front()->layer == "UI";
}

std::vector<Ref<Object>> GamePlayPanelUI::RaycastUI(Vec2 screenLocation) {
    return canvas::Raycast(screenLocation);
}

}  // namespace game
