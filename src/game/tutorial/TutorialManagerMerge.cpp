/*
 * Teaches merging, chiefly by having four equal figures joined into one. `OnTutorial3Wave2` deals
 * three figures that fit no cell, and `Tutorial2Step2` shows the first merge with a looping hand.
 * After that the lesson advances on `OnFigureLevelUp`: the handler for one merge replaces itself
 * with the handler for the next, and `PointAtNextMerge` works out which pair the hand should show.
 * Two shorter lessons, one with the merge text and one for the `On3x3` event, end on events of
 * their own.
 */
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/table/FiguresSpawner.h"
#include "game/table/NextItemHolder.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "game/towers/Cannon.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GamePlayPanelUI.h"
#include "services/tutorial/FadeFocus.h"

namespace game {
namespace {

// `Tutorial3Rotate` deals one figure of this kind as well, which with the three dealt here makes
// the four to be merged.
constexpr int MergedKind = 13;
const Vec3 TableFront{0, 0, -17};

}  // namespace

void TutorialManager::OnTutorial3Wave2() {
    TableController& table = *TableController::Instance;
    GamePlayPanelUI::Instance->CantHandleBattleBtnOff();
    EventsManager::OnWaveEnd.Remove(this, &TutorialManager::OnTutorial3Wave2);
    HideHand();
    for (int count = 0; count < 3; ++count) FiguresSpawner::Instance->SpawnFigure(MergedKind);
    // No cell will take them, so a merge is the only way off the table.
    for (const Ref<Figure>& dealt : table.GetFiguresOnTable()) dealt->EnablePreSet(Figure::NoCell, {});
    OpenSlots(false, false, false);
    // Merging was switched off by `Tutorial3Rotate`, and without it the figures dealt here could
    // not leave the table.
    table.CanMerge = true;
    table.SetCanReroll(false);
    After(
        0.1f, [this] { AfterRotateAndAddFigureToGrid(); }, Clock::Engine);
}

void TutorialManager::AfterRotateAndAddFigureToGrid() {
    OpenSlots(false, false, false);
    // Together with the 0.1 seconds before this call, the merge lesson opens about 0.6 seconds
    // after the wave has ended.
    After(0.5f, [this] { Tutorial2(); });
}

void TutorialManager::Tutorial2() {
    battleBTN->GetObject().SetActive(true);
    blockSensor->SetActive(true);
    Tutorial2Step2();
    tutorialPanel->SetActive(true);
}

void TutorialManager::Tutorial2Step2() {
    OpenSlots(true, false, false);
    sensor->SetActive(false);
    blockerSensor->SetActive(true);
    tutorial2Texts.at(1)->SetActive(true);
    OffTutorial1Wave2Step2();
    FadeFocus::Instance->StopFocus();
    DimAround(4);
    // Four figures need three merges, so three handlers take turns on this event: `Merge2`, then
    // `Merge3`, then `OnCompleteMerge`.
    EventsManager::OnFigureLevelUp.Add(this, &TutorialManager::Merge2);

    startPoint = _camera->WorldToScreenPoint(GetHandPoint(0, {0, 0, -0.5f}));
    endPoint = _camera->WorldToScreenPoint(GetHandPoint(3, {0, 0, -0.5f}));
    StartHandLoop();
    EventsManager::OnFigureDragStart.Add(this, &TutorialManager::RemoveMergeInfoFromFigure);
    // The hand stops when any drag starts and returns when the figure lands on the table or the
    // board. These three subscriptions last through all the merges, until `OnCompleteMerge`
    // removes them.
    EventsManager::OnFigureDragStart.Add(this, &TutorialManager::StopHandAnimation);
    EventsManager::OnAddFigureToTable.Add(this, &TutorialManager::StartHandAnimation);
    EventsManager::OnAddFigureToGrid.Add(this, &TutorialManager::StartHandAnimation);
}

void TutorialManager::RemoveMergeInfoFromFigure() {
    figure->Cannon()->OffMergeInfo();
    const TableController::Figures onTable = TableController::Instance->GetFiguresOnTable();
    // The table can be empty here, and `back()` on an empty list is undefined, hence the test.
    if (!onTable.empty()) onTable.back()->Cannon()->OffMergeInfo();
}

void TutorialManager::Merge2() {
    EventsManager::OnFigureDragStart.Remove(this, &TutorialManager::RemoveMergeInfoFromFigure);
    sensor->SetActive(true);
    for (const Ref<Object>& object : {blockSensor, blockerSensor, _cutOutMask}) object->SetActive(false);
    // Removed before its successor is added, so that one level-up counts as one step.
    EventsManager::OnFigureLevelUp.Remove(this, &TutorialManager::Merge2);
    EventsManager::OnFigureLevelUp.Add(this, &TutorialManager::Merge3);
    PointAtNextMerge();
}

void TutorialManager::Merge3() {
    EventsManager::OnFigureLevelUp.Remove(this, &TutorialManager::Merge3);
    EventsManager::OnFigureLevelUp.Add(this, &TutorialManager::OnCompleteMerge);
    PointAtNextMerge();
}

// The four figures end as one whichever two the player joins first, so the next pair is looked up, not assumed.
void TutorialManager::PointAtNextMerge() {
    NextItemHolder::FindAndDisableActive();
    // With the slots shut, the sensor enabled below belongs to the one figure that the hand asks
    // the player to drag.
    OpenSlots(false, false, false);
    // Once the slots have closed up.
    After(0.35f, [this] {
        TableController::Figures onTable = TableController::Instance->GetFiguresOnTable();
        // The player may have taken the free block back from the board.
        std::erase_if(onTable, [this](Ref<Figure> other) { return other->ID != figure->ID; });
        // Looks for a table figure of the same level as the one on the board. If the first merge
        // joined two table figures, levels might be 1 on the board and 2 and 1 on the table, and
        // the 1 goes to the board. If it used the board figure, that is 2 against 1 and 1, no twin
        // exists, and the two table figures are paired.
        const auto twin = std::ranges::find(onTable, figure->Level(), [](Ref<Figure> other) { return other->Level(); });
        const bool intoBoard = twin != onTable.end();
        figureMerge = intoBoard ? *twin : onTable.at(0);
        figureMerge->Sensor()->EnableTableSensor();
        // `figureMerge` is the figure to drag and this is where it goes. Without a twin the list
        // must hold two figures, as entry 0 is dragged onto entry 1.
        endPoint = GrabPoint(*(intoBoard ? figure : onTable.at(1)));
        StartHandAnimation();
    });
}

// It keeps listening: every later merge on this level releases the battle button and closes the panel again.
void TutorialManager::OnCompleteMerge() {
    // The handlers that restart the hand go first, so that a figure put down later cannot bring it
    // back.
    EventsManager::OnAddFigureToTable.Remove(this, &TutorialManager::StartHandAnimation);
    EventsManager::OnAddFigureToGrid.Remove(this, &TutorialManager::StartHandAnimation);
    EventsManager::OnFigureDragStart.Remove(this, &TutorialManager::StopHandAnimation);
    StopHandAnimation();
    OpenSlots(true, true, true);
    TableController::Instance->SetCanReroll(true);
    GamePlayPanelUI::Instance->CanHandleBattleBtnOff();
    tutorial2Texts.at(1)->SetActive(false);
    CloseTutorialPanel();
}

void TutorialManager::OnCompleteTutorial2() {
    for (const auto& object : {blockSensor, _cutOutMask, blockerSensor, tutorial2Texts.at(1)}) object->SetActive(false);
    HideHand();
    EventsManager::OnFigureLevelUp.Remove(this, &TutorialManager::OnCompleteTutorial2);
    sensor->SetActive(true);
    tutorial1Texts.at(6)->SetActive(true);
    startPoint = _camera->WorldToScreenPoint(TableFront);
    endPoint = _camera->WorldToScreenPoint(Vec3(0));
    // Whichever comes first, a placement or a merge, closes the hint, and `OffMerge` then drops
    // both subscriptions.
    EventsManager::OnAddFigureToGrid.Add(this, &TutorialManager::OffMerge);
    EventsManager::OnFigureLevelUp.Add(this, &TutorialManager::OffMerge);
}

void TutorialManager::OffMerge() {
    tutorial1Texts.at(6)->SetActive(false);
    CloseTutorialPanel();
    EventsManager::OnAddFigureToGrid.Remove(this, &TutorialManager::OffMerge);
    EventsManager::OnFigureLevelUp.Remove(this, &TutorialManager::OffMerge);
}

void TutorialManager::Tutorial3() {
    // The lesson has no drop check of its own; it lasts until this event fires and `OffTutorial3`
    // clears the panel and text.
    EventsManager::On3x3.Add(this, &TutorialManager::OffTutorial3);
    tutorialPanel->SetActive(true);
    tutorial3Texts.at(0)->SetActive(true);
    TableController::SpawnFigureForTutorialOnTable();
    TableController::Instance->SpawnFigure(5, false);
    startPoint = _camera->WorldToScreenPoint(TableFront);
    endPoint = _camera->WorldToScreenPoint(Vec3(0));
    StartHandLoop();
}

void TutorialManager::OffTutorial3() {
    EventsManager::On3x3.Remove(this, &TutorialManager::OffTutorial3);
    CloseTutorialPanel();
    tutorial3Texts.at(0)->SetActive(false);
}

}  // namespace game
