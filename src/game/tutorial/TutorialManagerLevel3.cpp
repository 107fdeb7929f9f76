/*
 * Teaches turning a block on the third level, first on the table and then on the board.
 * `Tutorial3Rotate` deals the figures and waits for a rotation, which leads to a drag of `figure`,
 * then to a drag of `dragFigure2`, and finally to a tap that turns the second one where it stands.
 * Rotation, reroll, dragging and the battle button are switched off and on along the way, so a
 * step that is skipped leaves a later one with the wrong controls.
 */
#include "engine/camera/Camera.h"
#include "game/board/Utils.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/table/FiguresSpawner.h"
#include "game/table/TableController.h"
#include "game/towers/Cannon.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialWidgets.h"
#include "game/ui/GamePlayPanelUI.h"

namespace game {

void TutorialManager::Tutorial3Rotate() {
    TableController& table = *TableController::Instance;
    for (const int kind : {1, 13, 4}) FiguresSpawner::Instance->SpawnFigure(kind);
    OpenSlots(false, true, false);
    figure = table.GetFigureIndex(1);
    // The names do not follow slot order: `figure` is index 1, `dragFigure2` index 0 and
    // `dragFigure3` index 2.
    dragFigure2 = table.GetFigureIndex(0);
    dragFigure3 = table.GetFigureIndex(2);
    dragFigure2->EnablePreSet({4, 1}, {});
    figure->OnDragStarted.Add(this, &TutorialManager::RemoveMergeInfoFromFigures);
    figure->EnablePreSet({1, 1}, {1});

    startPoint = _camera->WorldToScreenPoint(GetHandPoint(3, {0, 0, -0.5f}));
    EventsManager::OnFigureRotate.Add(this, &TutorialManager::OnCompleteRotate);
    tutorialPanel->SetActive(true);
    tutorial3Texts.at(1)->SetActive(true);
    HandTap(startPoint);
    blockSensor->SetActive(true);
    sensor->SetActive(false);
    // Reroll and the battle button come back in `RotatedFigure3_2`. Merging does not;
    // `OnTutorial3Wave2` turns it on when its lesson begins.
    table.CanMerge = false;
    table.SetCanReroll(false);
    GamePlayPanelUI::Instance->CantHandleBattleBtnOff();
}

void TutorialManager::RemoveMergeInfoFromFigures() {
    for (const Ref<Figure>& other : {dragFigure2, dragFigure3}) {
        // Either reference may be empty, in which case it is passed over.
        if (other) other->Cannon()->OffMergeInfo();
    }
}

void TutorialManager::OnCompleteRotate() {
    // Locked as soon as the figure has been turned, so that it keeps this rotation while it is
    // dragged to `showArea3`. `OffTutorial3_2` unlocks it for the second turn.
    TableController::Instance->SetCanRotate(false);
    tutorial3Texts.at(1)->SetActive(false);
    blockSensor->SetActive(false);
    sensor->SetActive(true);
    EventsManager::OnFigureRotate.Remove(this, &TutorialManager::OnCompleteRotate);
    Tut4Step2();
}

void TutorialManager::Tut4Step2() {
    HideHand();
    showArea3->SetActive(true);
    Tut4();
}

void TutorialManager::Tut4() {
    ShowDrag(figure, showArea3, delayTime + 0.25f, &TutorialManager::OffTut4);
}

void TutorialManager::OffTutorial4() {
    if (CheckDrop(figure, showArea3, &TutorialManager::OffTutorial4, &TutorialManager::Tut4))
        PlaceFigureOnGridThenRotate();
}

void TutorialManager::PlaceFigureOnGridThenRotate() {
    // The slots stay shut for the quarter second before the second figure is offered, then the
    // first two open.
    OpenSlots(false, false, false);
    const auto offerSecond = [this] {
        OpenSlots(true, true, false);
        showArea3_2->SetActive(true);
        tutorial3Texts.at(3)->SetActive(true);
        Tut3_2();
    };
    After(0.25f, offerSecond, Clock::Engine);
}

bool TutorialManager::IsFigure2In3_2Location() const {
    return StandsOn(dragFigure2, showArea3_2);
}

void TutorialManager::Tut3_2() {
    // This is also the step that `CheckDrop` is given to repeat, so a figure already on its marker
    // gets no hand.
    if (IsFigure2In3_2Location()) return;
    ShowDrag(dragFigure2, showArea3_2, delayTime + 0.25f, &TutorialManager::OffTut3_2);
}

void TutorialManager::OffTutorial3_2() {
    if (!CheckDrop(dragFigure2, showArea3_2, &TutorialManager::OffTutorial3_2, &TutorialManager::Tut3_2)) return;
    // It is to be tapped next, not moved.
    dragFigure2->EnableColliders();
    dragFigure2->DisableDragging();
    TableController::Instance->SetCanRotate(true);
    HandTap(_camera->WorldToScreenPoint(Utils::PathToWorldPoint({4, 2}) + Vec3(0.75f, 0, -1.5f)));
    EventsManager::OnFigureRotateInGrid.Add(this, &TutorialManager::RotatedFigure3_2);
}

void TutorialManager::RotatedFigure3_2() {
    HideHand();
    tutorial3Texts.at(3)->SetActive(false);
    EventsManager::OnFigureRotateInGrid.Remove(this, &TutorialManager::RotatedFigure3_2);
    // Reverses what `OffTutorial3_2` set for the tap: the figure can be dragged again and its
    // colliders go off.
    dragFigure2->EnableDragging();
    dragFigure2->DisableColliders();
    OpenSlots(true, true, true);
    TableController::Instance->SetCanReroll(true);
    GamePlayPanelUI::Instance->CanHandleBattleBtnOff();
}

}  // namespace game
