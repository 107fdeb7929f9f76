/*
 * Holds three separate lessons: a merge hint, a free reroll and the hammer. They start from `Add`,
 * `RerollTut` and `TutorialHammer`, and from there events carry them on, with handlers that
 * unsubscribe once their condition is met. The reroll lesson deals its own three figures with a
 * preset cell and a marker for each. The lessons share the tutorial panel, the text lists and the
 * hand with the level tutorials, and the merge hint is finished by the same `Check` that ends the
 * second level's second round.
 */
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/paths/MyPath.h"
#include "game/table/TableController.h"
#include "game/towers/Cannon.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GamePlayPanelUI.h"

namespace game {
namespace {

// Of `tutorial1Texts`
constexpr int MergeText = 6;
constexpr int PlaceAllText = 8;
constexpr int RerolledText = 10;

// The marker goes in either case, but the colliders go off only when the figure has really left
// the table.
void ClearArea(Object& marker, Figure& placed) {
    marker.SetActive(false);
    if (!placed.IsOnTable) placed.DisableColliders();
}

}  // namespace

// The merge hint

void TutorialManager::Add() {
    GamePlayPanelUI::Instance->BattleBtnOff(true);
    rerollBTN->GetObject().SetActive(false);
    // `Check` can pass after a placement or after a merge, since either may empty the last slot,
    // so it listens to both and later removes both.
    EventsManager::OnAddFigureToGrid.Add(this, &TutorialManager::Check);
    EventsManager::OnFigureLevelUp.Add(this, &TutorialManager::Check);
    EventsManager::OnFigureLevelUp.Add(this, &TutorialManager::MergeLevel2Blocks);
    tutorialPanel->SetActive(true);
    After(0.38f, [this] {
        // Ends the state set at the top of `Add`, at the moment the text appears.
        GamePlayPanelUI::Instance->BattleBtnOff(false);
        tutorial1Texts.at(MergeText)->SetActive(true);
    });
}

void TutorialManager::MergeLevel2Blocks() {
    After(0.25f, [this] {
        const std::vector<Ref<Figure>> blocks = MyPath::GetLevel2BlocksForTut();
        // Any count other than two leaves the subscription in place, so the next level-up looks
        // again. Once two blocks are found they are marked and the handler is removed.
        if (blocks.size() != 2) return;
        for (const Ref<Figure>& block : blocks) block->Cannon()->MergeInfo();
        EventsManager::OnFigureLevelUp.Remove(this, &TutorialManager::MergeLevel2Blocks);
    });
}

void TutorialManager::Check3() {
    // Runs after placements and merges alike, and waits until no table sensor is active.
    if (TableController::Instance->GetActiveSensorsCount() > 0) return;
    tutorial1Texts.at(MergeText)->SetActive(false);
    tutorialPanel->SetActive(false);
    EventsManager::OnAddFigureToGrid.Remove(this, &TutorialManager::Check3);
    EventsManager::OnFigureLevelUp.Remove(this, &TutorialManager::Check3);
}

// The reroll

void TutorialManager::RerollTut() {
    ShowRerollAsFree(true);
    rerollBTNRect->GetObject().SetLocalScale(1);
    rerollBTN->GetObject().SetActive(true);
    // The offset follows the canvas scale: at 0.5 it becomes 90 to the right and 25 down.
    HandTap(rerollBTN->GetObject().Position() + Vec3(180, -50, 0) * Canvas::ScreenScale());
    hand->GetObject().SetLocalEuler({0, 0, 75});  // It stands beside the button, and points back at it.
    tutorialPanel->SetActive(true);
    DimAround(cues::Reroll.aim);
}

// Switches between the free offer and the normal button in one place, so the two looks cannot mix.
// With true, the lesson text, the tag and `blockSensor` come on and the ad icon goes; with false,
// the reverse. The `PlaceAllText` hint is hidden both ways.
void TutorialManager::ShowRerollAsFree(bool free) {
    tutorial1Texts.at(PlaceAllText)->SetActive(false);
    tutorial3Texts.at(cues::Reroll.text)->SetActive(free);
    rerollFree->SetActive(!free);
    rerollFreeTag->SetActive(free);
    free ? GamePlayPanelUI::Instance->RemoveAdIcon() : GamePlayPanelUI::Instance->AddAdIcon();
    blockSensor->SetActive(free);
}

void TutorialManager::OnCompleteTutorial6() {
    ShowRerollAsFree(false);
    tutorial1Texts.at(RerolledText)->SetActive(true);
    StopHandAnimation();
    GamePlayPanelUI::Instance->SetCanScaleState(false);
    EventsManager::FireOnRerolled();
    battleBTN->GetObject().SetActive(true);
    _cutOutMask->SetActive(false);

    for (const int kind : {6, 7, 16}) TableController::Instance->SpawnFigure(kind, false);
    const TableController::Figures dealt = TableController::Instance->GetFiguresOnTable();
    // Takes the first three figures reported on the table to be the ones just dealt, and `at`
    // needs all three to be there. Their order decides which marker and which preset cell they
    // get.
    dragFigure1 = dealt.at(0);
    dragFigure2 = dealt.at(1);
    dragFigure3 = dealt.at(2);
    ShowArea2Figure1();
    ShowArea2Figure2();
    ShowArea2Figure3();
    dragFigure1->OnGrid.Add(this, &TutorialManager::ClearArea2Figure1);
    dragFigure2->OnGrid.Add(this, &TutorialManager::ClearArea2Figure2);
    dragFigure3->OnGrid.Add(this, &TutorialManager::ClearArea2Figure3);
    dragFigure1->EnablePreSet({1, 1}, {});
    dragFigure2->EnablePreSet({3, 5}, {});
    dragFigure3->EnablePreSet({3, 1}, {});
    EventsManager::OnAddFigureToGrid.Add(this, [this] {
        // Runs after each placement; while a main slot is still filled, the panel stays open and
        // the battle button stays held.
        if (!AreMainSlotsEmpty()) return;
        CloseTutorialPanel();
        GamePlayPanelUI::Instance->CanHandleBattleBtnOff();
    });
}

void TutorialManager::ClearArea2Figure1() {
    ClearArea(*showArea2Figure1, *dragFigure1);
}

void TutorialManager::ClearArea2Figure2() {
    ClearArea(*showArea2Figure2, *dragFigure2);
}

void TutorialManager::ClearArea2Figure3() {
    ClearArea(*showArea2Figure3, *dragFigure3);
}

// The hammer

void TutorialManager::TutorialHammer() {
    EventsManager::OnUseHammer.Add(this, &TutorialManager::OffTutorial2);
    startPoint = _camera->WorldToScreenPoint({0, 0, -17});
    endPoint = _camera->WorldToScreenPoint({1, 0, -9});
    tutorial4Texts.at(cues::HammerText)->SetActive(true);
    tutorialPanel->SetActive(true);
    TutorialHammerStep1();
}

// Together with `OffTutorialHammerStep1` this forms a loop: a drag stops the hand, and the next
// table change starts it again. Each swaps its own subscription for the other's, so one of the two
// is waiting at a time.
void TutorialManager::TutorialHammerStep1() {
    StartHandLoop();
    EventsManager::OnFigureDragStart.Add(this, &TutorialManager::OffTutorialHammerStep1);
    // On the first call, straight from `TutorialHammer`, this handler has not been added yet; it
    // matters when a table change brings the loop back here.
    EventsManager::OnTableChange.Remove(this, &TutorialManager::TutorialHammerStep1);
}

void TutorialManager::OffTutorialHammerStep1() {
    StopHandAnimation();
    EventsManager::OnFigureDragStart.Remove(this, &TutorialManager::OffTutorialHammerStep1);
    EventsManager::OnTableChange.Add(this, &TutorialManager::TutorialHammerStep1);
}

void TutorialManager::OffTutorial2() {
    tutorialPanel->SetActive(false);
    tutorial4Texts.at(cues::HammerText)->SetActive(false);
    EventsManager::OnUseHammer.Remove(this, &TutorialManager::OffTutorial2);
}

}  // namespace game
