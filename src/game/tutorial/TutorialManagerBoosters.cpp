/*
 * Runs the lessons on the next figure and double speed, and those that introduce three boosters.
 * The booster lessons share one opening and one closing method, and their callers add what the
 * moment needs: dragging is shut off for the new block, and time is paused for the two battle
 * boosters. Closing a lesson raises a count in `Data`, and that count decides which booster lesson
 * may come next. The new block's lesson waits for events of the board, while the battle boosters'
 * lessons wait for a timer that `Update` advances during the first wave.
 */
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boosters/Booster.h"
#include "game/figures/Figure.h"
#include "game/flow/Constants.h"
#include "game/flow/Data.h"
#include "game/flow/EventsManager.h"
#include "game/flow/LevelData.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "game/paths/PathDrawer.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GamePlayPanelUI.h"
#include "services/time/TimeManager.h"
#include "services/tutorial/FadeFocus.h"

namespace game {
namespace {

constexpr int MainSlots = 3;
/// Unscaled seconds into the wave.
constexpr float SpeedLessonDelay = 2.5f;

// Exactly level 2 counts, so a slot with a level 1 figure gives false. `IsEmpty` is asked before
// the figure is looked at.
bool HoldsLevel2Figure(Ref<TableSensor> slot) {
    return !slot->IsEmpty && slot->GetFigure() && slot->GetFigure()->Level() == 2;
}

void CountBoosterLesson() {
    Data::SetBoosterTutorials(Data::BoosterTutorials() + 1);
}

}  // namespace

// Level 4: the next figure

void TutorialManager::ShowNextItemLevel4() {
    // Comes ahead of the delay, so the first three slots and the battle button are already shut
    // during the 0.075 seconds before the text and the dim appear.
    ShowTableControls(false);
    const auto explain = [this] {
        // Not before: until the dim is up, a tap on the speed button would close the panel and leave no way on.
        tutorialPanel->SetActive(true);
        tutorial2Texts.at(cues::NextItem.text)->SetActive(true);
        DimAround(cues::NextItem.aim);
    };
    After(0.075f, explain, Clock::Engine);
}

void TutorialManager::NextItemShown() {
    FadeFocus::Instance->StopFocus();
    tutorial2Texts.at(cues::NextItem.text)->SetActive(false);
    _cutOutMask->SetActive(false);
    // Has to mirror the call in `ShowNextItemLevel4`; without it the slots, the battle button and
    // the grid would stay off.
    ShowTableControls(true);
}

void TutorialManager::ShowTableControls(bool shown) {
    OpenSlots(shown, shown, shown);
    battleBTN->GetObject().SetActive(shown);
    for (const Ref<Object>& object : Grid) object->SetActive(shown);
}

// Level 4: double speed

void TutorialManager::SpeedTut() {
    StartRoutine(OpenSpeedLesson());
}

Routine TutorialManager::OpenSpeedLesson() {
    // This wait is unscaled and can run out while the game is paused. The loop after it then looks
    // again at each step until the game's time is no longer 0.
    co_await UnscaledSeconds(SpeedLessonDelay);
    // Closing the settings would set the game going again under the lesson.
    while (TimeManager::Time() == 0) co_await NextStep();

    LockSettings(true);
    speedBtn->SetActive(true);
    GamePlayPanelUI::Instance->SetSpeed2xImg(true);
    tutorialPanel->SetActive(true);
    Focus(cues::Speed.aim);
    tutorial4Texts.at(cues::Speed.text)->SetActive(true);
    TapOn(cues::Speed);
    TimeManager::Pause();
}

void TutorialManager::CloseSpeedBtn() {
    LockSettings(false);
    // The setting keeps later runs of the level from subscribing `SpeedTut`, and the removal below
    // keeps the next waves of this run from opening the lesson again.
    settings::SetInt("speedTut", 1);
    TimeManager::Resume();
    EventsManager::OnWaveStart.Remove(this, &TutorialManager::SpeedTut);
    CloseTutorialPanel();
    FadeFocus::Instance->StopFocus();
}

void TutorialManager::LockSettings(bool locked) {
    // A won level keeps its settings shut.
    if (EnemySpawner::Instance->IsLevelWon()) return;
    settingsBtn->SetEnabled(!locked);
    settingsBtn2->SetEnabled(!locked);
}

// Level 8: the new block

void TutorialManager::NewBlockBoosterTutorial() {
    GamePlayPanelUI::Instance->CantHandleBattleBtnOff();
    GamePlayPanelUI::Instance->SetCanScaleState(false);
    tutorialPanel->SetActive(true);
    // Either event can change what the check looks at, so both lead to it. It removes both
    // handlers when it passes, which makes the lesson open once.
    EventsManager::OnAddFigureToGrid.Add(this, &TutorialManager::CheckTablesForNewBlockBooster);
    EventsManager::OnFigureLevelUp.Add(this, &TutorialManager::CheckTablesForNewBlockBooster);
}

void TutorialManager::CheckTablesForNewBlockBooster() {
    const TableController& table = *TableController::Instance;
    const bool hasBuilt = !MyPath::GetFigures().empty() || std::ranges::any_of(table.AllSensors(), HoldsLevel2Figure);
    // Needs something built, an available path and at most three open slots. With four open slots,
    // for example, it returns with the handlers still in place, and the next event tries again.
    if (!hasBuilt || !PathDrawer::Instance->_isPathAbaible || table.OpenSensors().size() > MainSlots) return;

    EventsManager::OnAddFigureToGrid.Remove(this, &TutorialManager::CheckTablesForNewBlockBooster);
    EventsManager::OnFigureLevelUp.Remove(this, &TutorialManager::CheckTablesForNewBlockBooster);
    IntroduceNewBlockBooster();
}

void TutorialManager::IntroduceNewBlockBooster() {
    sensor->SetActive(false);
    OpenBoosterLesson(cues::NewBlock, *newBlock);
}

void TutorialManager::CloseNewBlockBooster() {
    // Stops a call that comes while the lesson is not open, so the battle button's state and the
    // sensor are left as they are.
    if (!CloseBoosterLesson(cues::NewBlock)) return;
    GamePlayPanelUI::Instance->CanHandleBattleBtnOff();
    GamePlayPanelUI::Instance->SetCanScaleState(true);
    if (sensor) sensor->SetActive(true);
}

// Levels 13 and 18: the battle boosters

void TutorialManager::Update() {
    // The flag is set at the start of a wave and cleared when a lesson comes due. The wave check
    // keeps a later wave, which sets the flag again, from running the timer on.
    if (!isWaveStarted || EnemySpawner::CurrrentWave() != 1) return;
    const int level = LevelData::Level();
    if (level == 13 && Data::BoosterTutorials() == 1) {
        if (IsBoosterLessonDue(Constants::StartCannonBoostTutorialTime)) CannonBoostTutorial();
    } else if (level == 18 && Data::BoosterTutorials() == 2) {
        if (IsBoosterLessonDue(Constants::StartFreezeBoostTutorialTime)) FreezeTutorial();
    }
}

bool TutorialManager::IsBoosterLessonDue(float gameSeconds) {
    // Scaled by the game's speed: a factor of 0 adds nothing, and a factor of 2 with a delta of
    // 0.02 adds 0.04.
    cannonBoostTutTimer += TimeManager::Time() * Time::Delta();
    // Clearing the flag is what makes the result true only once. With a limit of 3, a timer going
    // from 2.99 to 3.01 clears it, and `Update` then returns early.
    isWaveStarted = cannonBoostTutTimer < gameSeconds;
    return !isWaveStarted;
}

void TutorialManager::CannonBoostTutorial() {
    OpenBoosterLesson(cues::CannonBoost, *cannonBoost);
    PauseForLesson(true);
}

void TutorialManager::FreezeTutorial() {
    OpenBoosterLesson(cues::Freeze, *freeze);
    PauseForLesson(true);
}

void TutorialManager::CloseCannonBoostTutorial() {
    // Time resumes only if this lesson was open, so a stray call cannot end a pause that something
    // else began.
    if (CloseBoosterLesson(cues::CannonBoost)) PauseForLesson(false);
}

void TutorialManager::CloseFreezeTutorial() {
    if (CloseBoosterLesson(cues::Freeze)) PauseForLesson(false);
}

void TutorialManager::PauseForLesson(bool paused) {
    LockSettings(paused);
    paused ? TimeManager::Pause() : TimeManager::Resume();
}

void TutorialManager::OpenBoosterLesson(Cue cue, Booster& booster) {
    tutorial4Texts.at(cue.text)->SetActive(true);
    blockSensor->SetActive(true);
    // Undoes the lock that `StartLaterLesson` puts on the battle boosters of levels 13 and 18.
    booster.Unlock();
    tutorialPanel->SetActive(true);
    DimAround(cue.aim);
    TapOn(cue);
}

bool TutorialManager::CloseBoosterLesson(Cue cue) {
    // The text's own active state doubles as the mark that this lesson is open, so it must be read
    // before the text is hidden.
    Object& text = *tutorial4Texts.at(cue.text);
    // Counted twice, it would skip the next booster's lesson for good.
    if (!text.IsActiveSelf()) return false;
    text.SetActive(false);
    blockSensor->SetActive(false);
    _cutOutMask->SetActive(false);
    CloseTutorialPanel();
    CountBoosterLesson();
    return true;
}

void TutorialManager::TapOn(Cue cue) {
    HandTap(_aimImages.at(cue.aim)->GetObject().Position());
}

}  // namespace game
