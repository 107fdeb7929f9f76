#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/flow/LevelData.h"
#include "game/levels/Castle.h"
#include "game/levels/EnemySpawner.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GamePlayPanelUI.h"

namespace game {
namespace {

/// Before it, the lessons do the talking.
constexpr int FirstLevelWithAlerts = 4;

void Raise(Ref<Animator> alert) {
    alert->GetObject().SetActive(true);
    alert->SetTrigger("Alert");
}

void FadeAlert(Ref<Image> alert, bool shown) {
    alert->GetObject().SetActive(shown);
    tween::Kill(alert);
    tween::Fade(alert, shown ? 1 : 0, 0.3f);
}

}  // namespace

void GamePlayPanelUI::OnWaveStart() {
    IsWaveStart = true;
    const int wave = EnemySpawner::CurrrentWave();
    _waveAlertText->text = wave == EnemySpawner::WaveAmount() ? "LAST WAVE" : "WAVE " + std::to_string(wave);
    if (LevelData::Level() >= FirstLevelWithAlerts) _waveAlertAnimator->SetTrigger("Alert");
    UpdateButtonsState();
}

void GamePlayPanelUI::OnWaveEnd() {
    IsWaveStart = false;
    if (LevelData::Level() >= FirstLevelWithAlerts) Raise(_wavePassedAlertAnimator);
    UpdateWaveInfo();
    UpdateButtonsState();
}

void GamePlayPanelUI::UpdateWaveInfo() {
    const int current = EnemySpawner::CurrrentWave() - 1;
    for (int i = 0; i < EnemySpawner::WaveAmount(); ++i) {
        Object& marker = *_waveAmountShowerList.at(i);
        marker.SetActive(true);
        if (i < current) marker.Child(0).SetActive(true);
        if (i <= current) marker.Child(1).SetActive(i == current);
    }
}

void GamePlayPanelUI::ShowPathAlert(bool path) {
    if (LevelData::Level() < FirstLevelWithAlerts) {
        path ? TutorialManager::Instance->OpenTutorialPanel() : TutorialManager::Instance->CloseTutorialPanel();
    }
    FadeAlert(_pathBlockedAlertIMG, !path);
}

void GamePlayPanelUI::HardLevelAlert() {
    Raise(Instance->_hardLevelAlertAnimator);
    Instance->hardLevelText->SetActive(true);
    Instance->hardLevelText2->SetActive(true);
}

void GamePlayPanelUI::HideHardLevelAlert() {
    Instance->_hardLevelAlertAnimator->GetObject().SetActive(false);
}

void GamePlayPanelUI::BonusLevelAlert() {
    Raise(Instance->_bonusLevelAlertAnimator);
    Castle::Instance->BonusLevel();
    Instance->bonusLevelText->SetActive(true);
    Instance->_waveAmountShowerList.at(0)->Parent()->SetActive(false);
    Instance->_levelText->GetObject().SetActive(false);
}

void GamePlayPanelUI::MergeAlert() {
    if (Instance->CanMerge || LevelData::Level() < FirstLevelWithAlerts) return;
    Instance->CanMerge = true;
    FadeAlert(Instance->_mergeAlertIMG, true);
}

void GamePlayPanelUI::CantMergeAlert() {
    if (std::exchange(Instance->CanMerge, false)) FadeAlert(Instance->_mergeAlertIMG, false);
}

void GamePlayPanelUI::Entrance2() {
    Raise(_entrance2Animator);
}

}  // namespace game
