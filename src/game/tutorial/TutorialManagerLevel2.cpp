/*
 * Teaches wall building on the second level in two rounds. In the first, three figures are placed
 * in a fixed order, and a correct drop moves `figure` on to the next slot and marker. In the
 * second, `DealSecondWave` ties three figures to three areas, and event handlers on the figures
 * move the hand, so the steps no longer call one another. `Check` ends that round once the slots
 * are empty and a path exists. Both rounds hold the battle button back until their last condition
 * is met.
 */
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "game/board/Utils.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/paths/MyPath.h"
#include "game/table/FiguresSpawner.h"
#include "game/table/TableController.h"
#include "game/towers/Cannon.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialWidgets.h"
#include "game/ui/GamePlayPanelUI.h"
#include "services/tutorial/FadeFocus.h"

namespace game {
namespace {

Vec2i StartCellOf(Ref<Object> marker) {
    return marker->Get<TargetArea>()->startCell;
}

/// True once the figure is on the board, which its restriction allows only on its marker.
bool SettleOn(Ref<Figure> placed, Ref<Object> marker) {
    // A figure still on the table leaves its marker and colliders untouched, and the false result
    // lets the caller hold back what should follow a placement.
    if (placed->IsOnTable) return false;
    placed->DisableColliders();
    marker->SetActive(false);
    return true;
}

}  // namespace

void TutorialManager::Tutorial2Level2() {
    GamePlayPanelUI::Instance->CantHandleBattleBtnOff();
    // Only y changes; the x set in the layout is kept. `RaiseBattleButton` is called after the
    // third wall.
    battleBTNRect->SetAnchoredPosition({battleBTNRect->AnchoredPosition().x, -200});
    showAreaFigure1->SetActive(true);
    tutorialPanel->SetActive(true);
    for (const int kind : {7, 14, 15}) FiguresSpawner::Instance->SpawnFigure(kind);
    figure = TableController::Instance->GetFigureIndex(0);
    OpenSlots(true, false, false);
    StartRoutine(CheckHand2());
}

Routine TutorialManager::CheckHand2() {
    // The figures were spawned just before this routine started, so the text and the hand wait one
    // step before they refer to them.
    co_await NextStep();
    tutorial1Texts.at(5)->SetActive(true);
    Tut2();
}

void TutorialManager::Tut2() {
    ShowDrag(figure, showAreaFigure1, 1.2f, &TutorialManager::OffTut2OnDrag);
}

void TutorialManager::OffTut2() {
    // `CheckDrop` receives both this check and `Tut2`, the step that shows the drag again. While
    // it returns false, `figure` must stay on the current wall, so nothing below may run.
    if (!CheckDrop(figure, showAreaFigure1, &TutorialManager::OffTut2, &TutorialManager::Tut2)) return;
    MoveOnToWall(1, showAreaFigure2);
    Tut2Block2();
}

void TutorialManager::Tut2Block2() {
    ShowDrag(figure, showAreaFigure2, delayTime + 0.1f, &TutorialManager::OffTut2Block2OnDrag);
}

void TutorialManager::OffTut2Block2() {
    if (!CheckDrop(figure, showAreaFigure2, &TutorialManager::OffTut2Block2, &TutorialManager::Tut2Block2)) return;
    MoveOnToWall(2, showAreaFigure3);
    Tut2Block3();
}

void TutorialManager::Tut2Block3() {
    ShowDrag(figure, showAreaFigure3, delayTime + 0.1f, &TutorialManager::OffTut2Block3OnDrag);
}

void TutorialManager::OffTut2Block3() {
    if (!CheckDrop(figure, showAreaFigure3, &TutorialManager::OffTut2Block3, &TutorialManager::Tut2Block3)) return;
    OffTutorial1Wave2Step2();
    CloseTutorialPanel();
    blockPlace->SetActive(false);
    RaiseBattleButton();
    GamePlayPanelUI::Instance->CanHandleBattleBtnOff();
}

// Slots open one by one as the walls go down: slot 1 gives true, true, false and slot 2 gives
// true, true, true. `figure` has to change before the caller shows the next drag, because that
// drag reads it.
void TutorialManager::MoveOnToWall(int slot, Ref<Object> marker) {
    figure = TableController::Instance->GetFigureIndex(slot);
    OpenSlots(true, true, slot == 2);
    marker->SetActive(true);
    battleBTN->GetObject().SetActive(false);
}

void TutorialManager::Tutorial2Wave2() {
    tutorialPanel->SetActive(true);
    GamePlayPanelUI::Instance->CantHandleBattleBtnOff();
    // Once the camera has found the table again.
    After(0.45f, [this] { DimAround(19); });
    tutorial1Texts.at(5)->SetActive(false);
    tutorial1Texts.at(9)->SetActive(true);
}

void TutorialManager::Tutorial2Wave2Step2() {
    tutorial1Texts.at(9)->SetActive(false);
    tutorial1Texts.at(8)->SetActive(true);
    FadeFocus::Instance->StopFocus();
    After(0, [this] { DealSecondWave(); });
    EventsManager::OnAddFigureToGrid.Add(this, &TutorialManager::Check);
    // Removed here, when the explanation is dismissed, so that the end of a later wave does not
    // start this round again.
    EventsManager::OnWaveEnd.Remove(this, &TutorialManager::Tutorial2Wave2);
}

void TutorialManager::DealSecondWave() {
    TableController& table = *TableController::Instance;
    for (const int kind : {7, 18, 12}) table.SpawnFigure(kind, false);
    const TableController::Figures dealt = table.GetFiguresOnTable();
    // Needs at least three figures on the table. From here on, position i in `dealt` belongs to
    // position i in `level2SecondAreas`; the preset cells, the markers and the hand all rely on
    // that pairing.
    std::tie(dragFigure1, dragFigure2, dragFigure3) = std::tie(dealt.at(0), dealt.at(1), dealt.at(2));
    std::tie(showAreaFigure1, showAreaFigure2, showAreaFigure3) =
        std::tie(level2SecondAreas.at(0), level2SecondAreas.at(1), level2SecondAreas.at(2));
    // Just the first slot is open at the start. `ClearAreaFigure1` opens the other two, so the
    // first figure has to be placed before they become available.
    OpenSlots(true, false, false);

    dragFigure1->OnGrid.Add(this, &TutorialManager::ClearAreaFigure1);
    dragFigure2->OnGrid.Add(this, &TutorialManager::ClearAreaFigure2);
    dragFigure3->OnGrid.Add(this, &TutorialManager::ClearAreaFigure3);
    for (std::size_t i = 0; i < dealt.size(); ++i) {
        dealt[i]->EnablePreSet(StartCellOf(level2SecondAreas.at(i)), {});
        // The first is a twin of one of the walls, and merging is the next level's lesson.
        dealt[i]->RefusesMerges = true;
        // A drag stops the hand, and either ending of the drag, back to the table or onto the
        // board, calls `PointAtNextArea` to aim it afresh.
        dealt[i]->OnDragStarted.Add(this, &TutorialManager::StopHandAnimation);
        dealt[i]->OnPlacedToTable.Add(this, &TutorialManager::PointAtNextArea);
        dealt[i]->OnGrid.Add(this, &TutorialManager::PointAtNextArea);
    }
    for (const FigureAreaInfo& wall : MyPath::GetFigures()) wall.Figure->Cannon()->SetDisabledMergeInfoState(true);
    ShowAreaFigure1();
    ShowAreaFigure2();
    ShowAreaFigure3();
    PointAtNextArea();
}

void TutorialManager::PointAtNextArea() {
    const std::array figures{dragFigure1, dragFigure2, dragFigure3};
    // Finds the first figure still on the table, whatever order the player chose. With the first
    // two placed, the iterator offset is 2, so the hand leads to the third area. With none left,
    // the hand is not started again.
    const auto next = std::ranges::find_if(figures, [](Ref<Figure> candidate) { return candidate->IsOnTable; });
    if (next == figures.end()) return;
    figureMerge = *next;
    endPoint = DropPoint(*figureMerge, StartCellOf(level2SecondAreas.at(next - figures.begin())));
    StartHandAnimation();
}

void TutorialManager::ClearAreaFigure1() {
    if (SettleOn(dragFigure1, showAreaFigure1)) OpenSlots(true, true, true);
}

void TutorialManager::ClearAreaFigure2() {
    SettleOn(dragFigure2, showAreaFigure2);
}

void TutorialManager::ClearAreaFigure3() {
    SettleOn(dragFigure3, showAreaFigure3);
}

void TutorialManager::Check() {
    // The slots are tested first, so no path is tried while a figure is still waiting on the
    // table. Until both tests pass the subscriptions stay, and the next event tries again.
    if (!AreMainSlotsEmpty() || !MyPath::TryCreatePath(true)) return;
    GamePlayPanelUI::Instance->CanHandleBattleBtnOff();
    EventsManager::OnAddFigureToGrid.Remove(this, &TutorialManager::Check);
    // `Add` subscribes this check to level-ups as well, so both events are released here, and both
    // texts that can be showing, 6 and 8, are hidden.
    EventsManager::OnFigureLevelUp.Remove(this, &TutorialManager::Check);
    for (const int text : {6, 8}) tutorial1Texts.at(text)->SetActive(false);
    CloseTutorialPanel();
}

void TutorialManager::OnCompleteLevel1() {
    OffTutorial1Wave2Step2();
    CloseTutorialPanel();
}

}  // namespace game
