#include "game/tutorial/TutorialManager.h"

#include "engine/storage/Settings.h"
#include "game/flow/LevelData.h"
#include "services/time/TimeManager.h"

namespace game {

void TutorialManager::OnCreate() {
    if (!Instance) Instance = this;
}

void TutorialManager::Start() {
    CameraSettings();
    if (LevelData::Level() <= 3) nextItemHolder->SetActive(false);
}

void TutorialManager::OpenTutorialPanel() {
    if (tutorialPanel) tutorialPanel->SetActive(true);
}

void TutorialManager::CloseTutorialPanel() {
    if (tutorialPanel) tutorialPanel->SetActive(false);
}

void TutorialManager::CloseSpeedBtn() {
    settings::SetInt("speedTut", 1);
    TimeManager::Resume();
    CloseTutorialPanel();
}

}  // namespace game
