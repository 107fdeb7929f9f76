/*
 * Holds the tools that the steps of the lesson share. A step narrows what the player can pick up
 * by switching colliders off, marks a merge partner, and learns of progress from three figure
 * events. Delayed work goes through `After`, and `Require` guards the figures a step is about to
 * use. When one is gone, `GiveUp` sets `_givenUp`, which silences the calls still pending, and
 * lifts the limits the steps have set.
 */
#include "game/tutorial/steps/Tutorial1.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/paths/MyPath.h"
#include "game/paths/PathDrawer.h"
#include "game/table/TableController.h"
#include "game/towers/Cannon.h"
#include "game/ui/GamePlayPanelUI.h"
#include "services/tutorial/FadeFocus.h"

namespace game::Tutorial::Scripts {
namespace {

constexpr int SlotCount = 3;

std::array<Event<>*, 3> FigureEvents() {
    return {&EventsManager::OnFigureLevelUp, &EventsManager::OnAddFigureToGrid, &EventsManager::OnTableChange};
}

}  // namespace

Ref<Figure> Tutorial1::GetTableFigure(int slot) const {
    return Table->Child(slot).GetInChildren<Figure>(true);
}

void Tutorial1::ChangeTableItemCollider(int slot, bool enabled) {
    Table->Child(slot).Get<Collider>()->SetEnabled(enabled);
}

void Tutorial1::EnableAllTableColliders() {
    for (int slot = 0; slot < SlotCount; ++slot) ChangeTableItemCollider(slot, true);
}

// Only closes, and never opens the slot it spares, so a slot shut by an earlier step has to be
// opened first. For a filled slot both the figure's own colliders and the slot's go off;
// `ChangeTableItemCollider` brings back only the latter.
void Tutorial1::DisableFiguresExcept(int except) {
    for (int slot = 0; slot < SlotCount; ++slot) {
        const Ref<Figure> figure = GetTableFigure(slot);
        if (slot == except || !figure) continue;
        figure->DisableColliders();
        ChangeTableItemCollider(slot, false);
    }
}

bool Tutorial1::IsTableEmpty() const {
    return !GetTableFigure(0) && !GetTableFigure(1) && !GetTableFigure(2) && PathDrawer::Instance->_isPathAbaible;
}

void Tutorial1::SpawnFigures(int first, int second, int third) {
    for (const int kind : {first, second, third}) TableController::Instance->SpawnFigure(kind, false);
}

// Reaches just the figures that are on the board now. One placed later stays free until this is
// called again.
void Tutorial1::LockBoard() {
    for (const FigureAreaInfo& placed : MyPath::GetFigures()) placed.Figure->DisableColliders();
}

void Tutorial1::EnableAllFiguresColliders() {
    for (const FigureAreaInfo& placed : MyPath::GetFigures()) placed.Figure->EnableColliders();
}

// Not by the figure's own start index, which is also a cell that refused it, and which a tap makes it forget.
bool Tutorial1::StandsOn(Ref<Figure> figure, Vec2i startCell) {
    return std::ranges::any_of(MyPath::GetFigures(), [&](const FigureAreaInfo& placed) {
        return placed.Figure == figure && placed.StartIndex == startCell;
    });
}

float Tutorial1::GetMergeScale(const Figure& figure) {
    return figure.IsOnTable ? MergeInfoScale : 1.1149f;
}

void Tutorial1::MarkForMerge(Figure& figure) {
    figure.Cannon()->MergeInfo();
    figure.Cannon()->SetDisabledMergeInfoState(true);
    figure.Cannon()->SetMergeParentScale(GetMergeScale(figure));
}

// Takes an empty reference too, because a merge may have used up the marked figure.
void Tutorial1::Unmark(Ref<Figure> figure) {
    if (!figure) return;
    figure->Cannon()->SetDisabledMergeInfoState(false);
    figure->Cannon()->OffMergeInfo();
    figure->Cannon()->SetMergeParentScale(1);
}

void Tutorial1::KeepDragsOnTable(bool keep) {
    Sensor->SetActive(!keep);
    SensorBlocker->SetActive(keep);
}

void Tutorial1::Focus(int aim, bool aspectRatio) {
    FadeFocus::Instance->StartFocus(AimImages.at(aim), true, aspectRatio, {0, 0});
}

void Tutorial1::EndFocus() {
    FadeFocus::Instance->StopFocus();
    CutOutMask->SetActive(false);
}

Tween Tutorial1::After(float seconds, Clock clock, std::function<void()> action) {
    // The flag is read when the time is up and not when the call is booked, so giving up also
    // stops what was already on its way.
    const auto call = [this, action = std::move(action)] {
        if (!_givenUp) action();
    };
    return tween::DelayedCall(this, seconds, call, clock);
}

void Tutorial1::CheckSoon(std::function<void()> test) {
    // Each call starts the wait anew: events at 0, 0.02 and 0.04 seconds lead to one test at 0.09.
    // There is a single slot, so a different test would replace the one that waits.
    _comingCheck.Kill();
    _comingCheck = After(_delayTime, Clock::Unscaled, std::move(test));
}

void Tutorial1::ListenToFigures(Action listener, bool listen) {
    for (Event<>* event : FigureEvents()) {
        // Removing first keeps it to one subscription per event, even where `Arm` has already
        // added the same listener to `OnAddFigureToGrid`.
        event->Remove(this, listener);
        if (listen) event->Add(this, listener);
    }
}

bool Tutorial1::Require(std::initializer_list<Ref<Figure>> figures, std::string_view complaint) {
    if (std::ranges::all_of(figures, [](Ref<Figure> figure) { return static_cast<bool>(figure); })) return true;
    log::Error("{}", complaint);
    // The lesson is already wound up when this returns false, so the caller must just return and
    // set up nothing more.
    GiveUp();
    return false;
}

void Tutorial1::GiveUp() {
    _givenUp = true;
    for (Event<>* event : FigureEvents()) event->RemoveOwner(this);
    EventsManager::OnFigureDragStart.RemoveOwner(this);
    DisableHandAndAnimation();
    EndFocus();
    for (const Ref<Object>& text : TutorialTexts) {
        if (text) text->SetActive(false);
    }
    for (const Ref<Object>& shown :
         {ShowArea1, ShowArea2, ShowArea3, ShowArea5, ShowArea6, ShowArea7, BlockSensor, RerollBlocker}) {
        shown->SetActive(false);
    }
    RerollFree->GetObject().SetActive(false);
    // The lesson can end at any of several steps, so these lists name figures that may not be set
    // yet or are gone by now.
    for (const Ref<Figure>& marked : {_figure2, _mergeFigure2, _mergeFigure5, _mergeFigure8}) Unmark(marked);
    for (const Ref<Figure>& bound : {_mergeFigure3, _dragFigure1, _dragFigure2, _dragFigure3}) {
        if (bound) bound->DisablePreSet();
    }
    KeepDragsOnTable(false);
    EnableAllTableColliders();
    EnableAllFiguresColliders();
    GamePlayPanelUI::Instance->CanHandleBattleBtnOff();
}

}  // namespace game::Tutorial::Scripts
