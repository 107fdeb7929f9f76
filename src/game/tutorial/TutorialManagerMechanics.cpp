/*
 * Introduces special cells and other level features by dimming the screen around a point on the
 * board and showing a text. Some introductions end there, while five of them continue as a
 * placement lesson, in which one figure must be put on a marker. Those five share one set of
 * methods and differ in a `PlacementLesson` record, whose member pointers name the marker and the
 * steps to call. The lesson goes from explanation to marker, drag and drop check, and a wrong drop
 * goes back to the drag.
 */
#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "game/board/Utils.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/table/TableController.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GamePlayPanelUI.h"
#include "services/tutorial/FadeFocus.h"

namespace game {

/// Shows a special cell, then has the player put one figure where it makes use of that cell.
struct TutorialManager::PlacementLesson {
    int kind;  ///< The figure's template index.
    Cue cue;
    Vec2i specialCell;
    // A pointer to a member, not the object itself, because the records are static and the marker
    // is read from the manager at the moment of use.
    Ref<Object> TutorialManager::*marker;
    float extraHandDelay;  ///< Seconds on top of `delayTime`.
    // The four steps have the same type, so the compiler accepts them in any order. The records
    // must list them as declared here.
    Step secondStep, show, dragStarted, dropCheck;
};

using Director = TutorialManager;

// clang-format off
const Director::PlacementLesson
    Director::MineLesson{1, cues::Mine, {3, 5}, &Director::showArea13, 0.1f,
        &Director::Tutorial13Step2, &Director::Tut13, &Director::OffTut13, &Director::OffTutorial13},
    Director::FireLesson{1, cues::Fire, {4, 2}, &Director::showArea15, 0,
        &Director::Tutorial15Step2, &Director::Tut15, &Director::OffTut15, &Director::OffTutorial15},
    Director::PoisonLesson{1, cues::Poison, {5, 10}, &Director::showArea20, 0,
        &Director::Tutorial20Step2, &Director::Tut20, &Director::OffTut20, &Director::OffTutorial20},
    Director::SlowLesson{1, cues::Slow, {5, 4}, &Director::showArea30, 0.1f,
        &Director::Tutorial30Step2, &Director::Tut30, &Director::OffTut30, &Director::OffTutorial30},
    Director::SpikeLesson{7, cues::Spike, {6, 5}, &Director::showAreaSpike, 0,
        &Director::TutorialSpikeStep2, &Director::TutSpike, &Director::OffTutSpike, &Director::OffTutorialSpike};
// clang-format on

// Placement lessons

void TutorialManager::OpenPlacement(const PlacementLesson& lesson) {
    // Scaling is given back when the wave starts, by the handler added below, and not when the
    // figure is placed.
    GamePlayPanelUI::Instance->SetCanScaleState(false);
    // Reroll stays off until `CheckPlacement` accepts the drop; otherwise the player could swap
    // away the figure the lesson needs.
    TableController::Instance->SetCanReroll(false);
    TableController::Instance->SpawnFigure(lesson.kind, false);
    figure = TableController::Instance->GetFigureIndex(0);
    Explain(lesson.cue, Utils::PathToWorldPoint(lesson.specialCell));
    EventsManager::OnWaveStart.Add(this, [] { GamePlayPanelUI::Instance->SetCanScaleState(true); });
    EventsManager::OnWaveStart.Add(this, &TutorialManager::FixPlacesOrder);
}

void TutorialManager::ClosePlacementText(const PlacementLesson& lesson) {
    HideExplanation(lesson.cue);
    (this->*lesson.secondStep)();
}

void TutorialManager::AskForPlacement(const PlacementLesson& lesson) {
    (this->*lesson.marker)->SetActive(true);
    placementHint->SetActive(true);
    GamePlayPanelUI::Instance->CantHandleBattleBtnOff();
    // Turned on the board, the figure would no longer fit where the hand takes it.
    TableController::Instance->SetCanRotate(false);
    (this->*lesson.show)();
}

void TutorialManager::ShowPlacement(const PlacementLesson& lesson) {
    // With `extraHandDelay` at 0.1 the hand comes a tenth of a second after `delayTime`; with 0 it
    // comes exactly then.
    ShowDrag(figure, this->*lesson.marker, delayTime + lesson.extraHandDelay, lesson.dragStarted);
}

void TutorialManager::OnPlacementDrag(const PlacementLesson& lesson) {
    AwaitDrop(lesson.dragStarted, lesson.dropCheck);
}

void TutorialManager::CheckPlacement(const PlacementLesson& lesson) {
    // Everything below undoes a lock from `OpenPlacement` or `AskForPlacement`, so it must wait
    // for a correct drop.
    if (!CheckDrop(figure, this->*lesson.marker, lesson.dropCheck, lesson.show)) return;
    placementHint->SetActive(false);
    GamePlayPanelUI::Instance->CanHandleBattleBtnOff();
    TableController::Instance->SetCanRotate(true);
    TableController::Instance->SetCanReroll(true);
    // Subscribed with the figure as the receiver; its colliders come on at the end of the wave,
    // not at the drop.
    EventsManager::OnWaveEnd.Add(figure, &Figure::EnableColliders);
    CloseTutorialPanel();
}

// Explanations

void TutorialManager::Explain(Cue cue, Vec3 worldPoint) {
    tutorialPanel->SetActive(true);
    // The aim image is put over the world point first, so it is already in place when `DimAround`
    // gets the same index.
    _aimImages.at(cue.aim)->GetObject().SetPosition(_camera->WorldToScreenPoint(worldPoint));
    DimAround(cue.aim);
    tutorial4Texts.at(cue.text)->SetActive(true);
}

// Leaves the tutorial panel open, for callers that go straight on to another step.
// `CloseExplanation` is the variant that closes it too.
void TutorialManager::HideExplanation(Cue cue) {
    tutorial4Texts.at(cue.text)->SetActive(false);
    FadeFocus::Instance->StopFocus();
    _cutOutMask->SetActive(false);
}

void TutorialManager::CloseExplanation(Cue cue) {
    HideExplanation(cue);
    CloseTutorialPanel();
}

void TutorialManager::Level30EntranceTutorial() {
    Explain(cues::Entrance, Utils::PathToWorldPoint({10, 0}));
}

void TutorialManager::PortalTutorial() {
    // Stays on through both portal texts, since `PortalTutorial2` only swaps the explanation.
    // `OffPortalTutorial` switches it off.
    blockerTableSensor->SetActive(true);
    Explain(cues::PortalIn, Utils::PathToWorldPoint({7, 2}));
}

void TutorialManager::PortalTutorial2() {
    HideExplanation(cues::PortalIn);
    Explain(cues::PortalOut, Utils::PathToWorldPoint({2, 13}));
}

void TutorialManager::OffPortalTutorial() {
    CloseExplanation(cues::PortalOut);
    blockerTableSensor->SetActive(false);
}

void TutorialManager::EnemyCannonTutorial() {
    Explain(cues::EnemyCannon, Utils::PathToWorldPoint({5, 7}));
}

void TutorialManager::Level36GateTutorial() {
    Explain(cues::Gate, Utils::PathToWorldPoint({6, 7}) + Vec3(0, 0, 0.5f));
}

}  // namespace game
