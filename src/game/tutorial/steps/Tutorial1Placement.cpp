/*
 * Walks the player through the opening of the first tutorial: texts and highlights first, then
 * three figures placed on the board, then a free reroll. A step's entry method usually sets up its
 * screen after a delay, and a matching disable method or completion handler takes that screen down
 * before the next one starts. The steps share the figure pointers, which are fetched from table
 * slots 0, 1 and 2 as they are needed, and the world points where the figures must end. Those
 * fields have to be filled before the drag or check that reads them.
 */
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/board/Utils.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "game/tutorial/steps/Tutorial1.h"
#include "game/ui/GamePlayPanelUI.h"
#include "services/sound/Sounds.h"
#include "services/tutorial/FadeFocus.h"

namespace game::Tutorial::Scripts {
namespace {

/// Seconds between the screens of the opening.
constexpr float TextDelay = 0.4f;

void Click() {
    Sounds::Play(SoundTypes::Click, VolumeLevels::Medium);
}

void ShowScenery(Ref<Object> scenery, bool shown = true) {
    if (scenery) scenery->SetActive(shown);
}

// Tells the two orientations of a figure apart, ignoring which end leads: 90 and 270 both leave 90
// and count as turned, while 0 and 180 leave 0 and do not.
bool IsTurned(const Figure& figure) {
    return figure.RotationAngle() % 180 >= 90;
}

}  // namespace

// Holds pointers to members rather than values, so the figure and its target are looked up on the
// running tutorial. Configure sets the figure and ToStep2_2 the target, both long after this
// constant is built.
const Tutorial1::DragStep Tutorial1::Step3{.figure = &Tutorial1::_figure1,
                                           .place = &Tutorial1::_firstFigureEnd,
                                           .isDone = &Tutorial1::IsStep3Completed,
                                           .onDragStart = &Tutorial1::StartedDragging1,
                                           .check = &Tutorial1::CheckStep3Completion,
                                           .disable = &Tutorial1::DisableStep3,
                                           .next = &Tutorial1::ToStep4};
// Relies on ToStep4 having fetched the figure and ToStep5 having computed the target.
const Tutorial1::DragStep Tutorial1::Step5{.figure = &Tutorial1::_figure2,
                                           .place = &Tutorial1::_secondFigureEnd,
                                           .isDone = &Tutorial1::IsStep5Completed,
                                           .onDragStart = &Tutorial1::StartedDragging2,
                                           .check = &Tutorial1::CheckStep5Completion,
                                           .disable = &Tutorial1::DisableStep5,
                                           .next = &Tutorial1::ToStep6_2};

void Tutorial1::Configure() {
    _camera = Camera::Main();
    TutorialPanel->SetActive(true);
    ShowScenery(Level1Env);
    ShowScenery(TutorialCastleGround);
    ShowScenery(GameplayCastleGround, false);
    GamePlayPanelUI::Instance->CantHandleBattleBtnOff();
    GamePlayPanelUI::Instance->SetCanScaleState(false);

    SpawnFigures(0, 1, 2);
    _figure1 = GetTableFigure(0);
    // Without the first figure the rest of the set-up is dropped, so the table stays as it was and
    // no text or highlight is scheduled.
    if (!Require({_figure1})) return;
    _figure1->Rotate(0);
    TableController::AddFigure(_figure1, Table->Child(0).Get<TableSensor>(), false);
    DisableFiguresExcept(0);

    // Comes after the figure has been registered with the sensor of slot 0. The table stays hidden
    // until ToStep2_2 brings it back.
    Table->SetActive(false);
    for (const Ref<Object>& hidden : HideOnStartStep1) hidden->SetActive(false);
    Focus(0);
    After(TextDelay, Clock::Engine, [this] {
        // The player may have moved on within the 0.4 seconds. DisableStep1 raises the flag, which
        // keeps this late callback from showing the first text over the second step.
        if (!_hidden1StText) ShowText(0);
    });
}

void Tutorial1::DisableStep1() {
    _hidden1StText = true;
    ShowText(0, false);
    FadeFocus::Instance->StopFocus();
}

void Tutorial1::ToStep2() {
    Click();
    DisableStep1();
    After(TextDelay, Clock::Unscaled, [this] {
        ShowText(1);
        Focus(1);
    });
}

void Tutorial1::DisableStep2() {
    ShowText(1, false);
    EndFocus();
}

void Tutorial1::ToStep2_2() {
    Click();
    DisableStep2();
    // The figures of this tutorial sit in slots 0 to 2, so 3 exempts none of them. ToStep3 turns
    // the collider of slot 0 on again when the drag is due.
    DisableFiguresExcept(3);
    After(TextDelay, Clock::Engine, [this] {
        ShowText(2);
        // Configure hid the whole list, but only its first four entries return here. The list must
        // hold at least four, as `at` throws past the end.
        for (int i = 0; i < 4; ++i) HideOnStartStep1.at(i)->SetActive(true);
        Reroll->SetLocalScale(0.9f);
        RerollFree->GetObject().SetActive(true);
        RerollBlocker->SetActive(true);
        // Must be known before step 3, whose drag description points at this field.
        _firstFigureEnd = Utils::PathToWorldPoint(_firstFigurePlace);
        ShowScenery(BlockPlaceTut1);
        Table->SetActive(true);
        After(_delayTime, Clock::Engine, [this] { Focus(2, false); });
    });
}

void Tutorial1::DisableStep2_2() {
    ShowText(2, false);
    EndFocus();
}

void Tutorial1::ToStep3() {
    Click();
    DisableStep2_2();
    ChangeTableItemCollider(0, true);
    After(_delayTime, Clock::Unscaled, [this] {
        ShowArea1->SetActive(true);
        ShowText(4);
        PlaceOnGrid1();
    });
}

// Place and orientation must both match: a figure on the right cells at 0 or 180 degrees does not
// finish the step.
bool Tutorial1::IsStep3Completed() const {
    return StandsOn(_figure1, _firstFigurePlace) && IsTurned(*_figure1);
}

void Tutorial1::DisableStep3() {
    _figure1->DisableColliders();
    ShowArea1->SetActive(false);
    DisableHandAndAnimation();
    ShowText(4, false);
}

void Tutorial1::ToStep4() {
    After(_delayTime, Clock::Engine, [this] {
        _figure2 = GetTableFigure(1);
        if (!Require({_figure2})) return;
        // The hand is drawn on the screen, so the figure's place in the world is converted before
        // HandTap uses it.
        _startPoint = _camera->WorldToScreenPoint(_figure2->SensorParent()->Position());
        ChangeTableItemCollider(1, true);
        for (const int slot : {0, 1, 2}) Table->Child(slot).Get<TableSensor>()->EnableForceRotation();
        // The handler takes no figure, so whichever rotation is reported completes the step. Slot
        // 1 is the one exempted from the disabling below.
        EventsManager::OnFigureRotate.Add(this, &Tutorial1::Step4Completed);
        TutorialPanel->SetActive(true);
        ShowText(5);
        HandTap(_startPoint);
        // The two sensors are swapped while the player learns to rotate, and Step4Completed swaps
        // them back before the next drag.
        BlockSensor->SetActive(true);
        Sensor->SetActive(false);
        ShowArea2->SetActive(true);
        DisableFiguresExcept(1);
    });
}

void Tutorial1::Step4Completed() {
    ShowText(5, false);
    BlockSensor->SetActive(false);
    Sensor->SetActive(true);
    Hand->GetObject().Get<Animator>()->SetBool("tap", false);
    // Unsubscribing keeps later rotations, such as turning the third figure, from starting step 5
    // again.
    EventsManager::OnFigureRotate.Remove(this, &Tutorial1::Step4Completed);
    ToStep5();
}

void Tutorial1::ToStep5() {
    After(_delayTime, Clock::Unscaled, [this] {
        // Computed before PlaceOnGrid2, because Step5 reads its target from this field.
        _secondFigureEnd = Utils::PathToWorldPoint(_secondFigurePlace);
        ShowText(6);
        PlaceOnGrid2();
    });
}

bool Tutorial1::IsStep5Completed() const {
    return StandsOn(_figure2, _secondFigurePlace) && IsTurned(*_figure2);
}

// Leaves text 6 on the screen, unlike DisableStep3 with its own text. The text also serves the
// third figure, and CheckStep6_2Completion hides it.
void Tutorial1::DisableStep5() {
    _figure2->DisableColliders();
    ShowArea2->SetActive(false);
    DisableHandAndAnimation();
}

// The third figure has no DragStep. All table colliders are enabled, and figure events drive the
// check until the placement is right.
void Tutorial1::ToStep6_2() {
    _figure3 = GetTableFigure(2);
    if (!Require({_figure3})) return;
    _thirdFigureEnd = Utils::PathToWorldPoint(_thirdFigurePlace);
    EnableAllTableColliders();
    ListenToFigures(&Tutorial1::CheckStep6_2Completion);
    ShowArea3->SetActive(true);
}

void Tutorial1::CheckStep6_2Completion() {
    CheckSoon([this] {
        if (!Require({_figure3}) || !IsTableEmpty() || _figure3->IsOnTable) return;
        // Stricter than IsTurned: 270 degrees would pass in steps 3 and 5, but here only exactly
        // 90 does.
        if (!StandsOn(_figure3, _thirdFigurePlace) || _figure3->RotationAngle() != 90) return;
        // Stops listening before moving on, so that further figure events do not enter step 8 a
        // second time.
        ListenToFigures(&Tutorial1::CheckStep6_2Completion, false);
        ShowArea3->SetActive(false);
        ShowText(6, false);
        ToStep8();
    });
}

void Tutorial1::ToStep8() {
    RerollBlocker->SetActive(false);
    RerollFree->OnClick.Add(this, &Tutorial1::FreeReroll1);
    LockBoard();
    GamePlayPanelUI::Instance->SetCanScaleState(true);
    HandTap(RerollHandPoint->Position());
    ShowText(7);
    // A quick finger may have answered the step already.
    After(_delayTime, Clock::Engine, [this] {
        // The visible text doubles as the sign that the step is still open. FreeReroll1 hides it,
        // so a late callback does not raise a highlight that nothing would then end.
        if (TutorialTexts.at(7)->IsActiveSelf()) Focus(3);
    });
}

// Undoes what ToStep8 set up: the blocker returns, scaling is locked again, and the handler
// removes itself so that this reroll is handled once. The fixed figures are spawned before
// SpawnedFigures is told of them.
void Tutorial1::FreeReroll1() {
    EndFocus();
    RerollBlocker->SetActive(true);
    RerollFree->OnClick.Remove(this, &Tutorial1::FreeReroll1);
    DisableHandAndAnimation();
    ShowText(7, false);
    GamePlayPanelUI::Instance->SetCanScaleState(false);
    SpawnFigures(5, 5, 1);
    SpawnedFigures();
}

}  // namespace game::Tutorial::Scripts
