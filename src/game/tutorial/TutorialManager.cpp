/*
 * Sets up the scene, then runs one coroutine that arranges the view, waits as the level needs and
 * branches to an early or a later lesson. What follows is carried by handlers left on
 * `EventsManager` and by delayed calls, so a lesson goes on after the coroutine has ended. The
 * panel, spotlight and dim helpers are shared by the steps, where one step opens these pieces and
 * a later one has to close them.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/camera/Camera.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boosters/Booster.h"
#include "game/flow/Data.h"
#include "game/flow/EventsManager.h"
#include "game/flow/LevelData.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "game/tutorial/steps/Tutorial1.h"
#include "services/time/TimeManager.h"
#include "services/tutorial/FadeFocus.h"

namespace game {

void TutorialManager::OnCreate() {
    if (!Instance) Instance = this;
    if (!_camera) _camera = Camera::Main();
    const int level = LevelData::Level();
    if (std::ranges::count(std::array{10, 15, 20, 25, 30, 40}, level) > 0) {
        // The 0.9 seconds run on the unscaled clock, the default of `After`, so a change of game
        // speed does not stretch the time without the sensor.
        tableSensor->SetActive(false);
        After(0.9f, [this] { tableSensor->SetActive(true); });
    }
    // Arms the lesson timer in `Update`, which does nothing while this flag is false.
    if (level == 13 || level == 18) EventsManager::OnWaveStart.Add(this, [this] { isWaveStarted = true; });
}

void TutorialManager::Start() {
    StartRoutine(StartLesson());
}

Routine TutorialManager::StartLesson() {
    const int level = LevelData::Level();
    CameraSettings();
    if (level <= 3) nextItemHolder->SetActive(false);
    if (level >= 3) co_await NextStep();
    // Leaves before the usual lessons subscribe to anything, and on levels 1 to 3 before
    // `SpeedDown`.
    if (_tutorial1) co_return _tutorial1->Start();
    if (level == 3) co_await Seconds(0.2f);
    level <= 3 ? StartFirstLesson(level) : StartLaterLesson(level);
}

void TutorialManager::StartFirstLesson(int level) {
    if (level == 1) {
        StartRoutine(Tutorial1());
    } else if (level == 2) {
        battleBTN->GetObject().SetActive(true);
        Tutorial2Level2();
        EventsManager::OnWaveEnd.Add(this, &TutorialManager::Tutorial2Wave2);
    } else if (level == 3) {
        Tutorial3Rotate();
        EventsManager::OnWaveEnd.Add(this, &TutorialManager::OnTutorial3Wave2);
        EventsManager::OnAddFigureToTable.Add(this, &TutorialManager::FixPlacesOrder);
    }
    TimeManager::SpeedDown();
}

void TutorialManager::StartLaterLesson(int level) {
    switch (level) {
        case 4:
            ShowNextItemLevel4();
            // The setting stays 0 until `CloseSpeedBtn` writes 1, so a replay of the level offers
            // the lesson again until it has been closed once.
            if (settings::GetInt("speedTut") == 0) EventsManager::OnWaveStart.Add(this, &TutorialManager::SpeedTut);
            break;
        case 8:
            // The count goes up by one as a booster lesson closes. A count of 0 starts the lesson
            // here; 1 on level 13 locks the booster until `Update` opens its lesson, and 2 skips
            // that lock on a replay.
            if (Data::BoosterTutorials() == 0) NewBlockBoosterTutorial();
            break;
        case 13:
            if (Data::BoosterTutorials() <= 1) cannonBoost->Lock();
            break;
        case 18:
            if (Data::BoosterTutorials() <= 2) freeze->Lock();
            break;
        case 10: Level13MineTutorial(); break;
        case 15: Level10CellTutorial(); break;
        case 20: Level20PoisonTutorial(); break;
        case 30: Level30SlowTutorial(); break;
        case 40: SpikeTutorial(); break;
        case 50: Level30EntranceTutorial(); break;
        case 60: PortalTutorial(); break;
    }
}

void TutorialManager::OpenTutorialPanel() {
    if (tutorialPanel) tutorialPanel->SetActive(true);
}

void TutorialManager::CloseTutorialPanel() {
    HideHand();
    if (tutorialPanel) tutorialPanel->SetActive(false);
}

void TutorialManager::CloseTutorialPopUp() {
    tutorialPanel->SetActive(false);
    if (tutorialPopUp) tutorialPopUp->SetActive(false);
}

void TutorialManager::Focus(int aim) {
    // A round hole keeps its shape, and a long one is sliced to its length.
    const Vec2 size = _aimImages.at(aim)->GetRect().Size();
    FadeFocus::Instance->StartFocus(_aimImages.at(aim), true, size.x == size.y, {0, 0});
}

void TutorialManager::DimAround(int aim) {
    // `CloseTutorialPanel` does not touch this layer, so the step that ends a dimmed lesson has to
    // hide it as well.
    _cutOutMask->SetActive(true);
    Focus(aim);
}

bool TutorialManager::AreMainSlotsEmpty() {
    return std::ranges::all_of(std::array{0, 1, 2},
                               [](int slot) { return TableController::Instance->IsSpawnPointEmpty(slot); });
}

void TutorialManager::FixPlacesOrder() {
    for (const Ref<TableSensor>& slot : TableController::Instance->AllSensors()) slot->GetObject().SetAsLastSibling();
    EventsManager::OnWaveStart.Remove(this, &TutorialManager::FixPlacesOrder);
}

}  // namespace game
