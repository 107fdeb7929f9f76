/*
 * Keeps one figure beside the table and feeds it into the row when there is room. Placement and
 * level-up events lead through TryMoveFigure, at once or by a waiting routine, to DecideMove,
 * which either hides the empty slots or shifts the seated figures and flies the held one into
 * position 0. Positions are child indexes under Table, so changing the sibling order changes what
 * ShiftFigures sees. _isUnused is the snapshot against which use of the figures is judged, and
 * _handingOver is set from the handover until Land.
 */
#include "game/table/NextItemHolder.h"

#include "engine/input/Input.h"
#include "engine/tween/Motion.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/flow/LevelData.h"
#include "game/save/SaveManager.h"
#include "game/table/SmoothLayoutManager.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "game/table/layout/SmoothMoveInfo.h"

namespace game {
namespace {

constexpr float ShiftInterval = 0.125f;  ///< Seconds between the starts of neighbouring figures.
constexpr int LastShiftedPosition = 3;
constexpr float NarrowSlotWidth = 6.206425f;

const TableController::Slots& AllSlots() {
    return TableController::Instance->AllSensors();
}

TableController::Figures SeatedFigures() {
    TableController::Figures figures;
    for (const Ref<TableSensor>& slot : TableController::Instance->OpenSensors()) {
        if (!slot->IsEmpty && slot->GetFigure()) figures.push_back(slot->GetFigure());
    }
    return figures;
}

bool IsGap(const TableSensor& slot) {
    return slot.IsOpen() && slot.IsEmpty;
}

void UpdateLayout() {
    SmoothLayoutManager::Instance->ForceUpdateLayout();
}

}  // namespace

void NextItemHolder::OnCreate() {
    Instance = this;
    CurrentCost = FigureCoinCost;
}

void NextItemHolder::Start() {
    // On level 3 a placement moves nothing by itself, while the wave start still empties the
    // holder and prepares the prices.
    if (LevelData::Level() != 3) {
        EventsManager::OnAddFigureToGrid.Add(this, &NextItemHolder::TryMoveFigure);
        EventsManager::OnFigureLevelUp.Add(this, &NextItemHolder::TryMoveFigure);
    }
    EventsManager::OnWaveStart.Add(this, &NextItemHolder::ClearHolder);
    EventsManager::OnWaveStart.Add(this, &NextItemHolder::PrepareCosts);
}

void NextItemHolder::PutInHolder(Ref<Figure> figure) {
    if (_figure) ClearHolder();
    _figure = figure;
    Object& body = figure->GetObject();
    const float scale = figure->ID == Figure::SingleCellID ? 1.0f : 0.85f;
    body.SetParent(Holder);
    body.SetLocalScale(scale);
    body.SetLocalPosition(figure->GetLocalPositionInPlace(scale));
    body.SetLocalRotation(NoRotation);
    figure->LockForNext();
    // Takes a fresh snapshot, so that only what happens after this refill counts as use.
    ReCreateDictionary();
}

void NextItemHolder::ClearHolder() {
    if (!_figure) {
        log::Message("Next item holder was null (it shouldn't be). Skipping clear holder.");
        return;
    }
    // The field is emptied before the figure is destroyed, so the holder does not keep a reference
    // to a dying object.
    std::exchange(_figure, nullptr)->GetObject().Destroy();
}

bool NextItemHolder::IsCurrentFigure(Ref<const Figure> figure) const {
    return _figure && _figure == figure;
}

void NextItemHolder::TryMoveFigure() {
    if (SaveManager::Instance->IsLoading()) return;
    // A turn on the board can end, and so get here, while the finger already holds the next figure.
    if (delay > 0 || _handingOver || input::PointerHeld()) {
        StartRoutine(DecideMoveLater());
    } else {
        DecideMove();
    }
}

Routine NextItemHolder::DecideMoveLater() {
    co_await Seconds(delay);
    // A figure in flight could not be shifted, which would leave a gap. One picked up meanwhile may come back, and
    // needs its slot and that slot's lock.
    while (_handingOver || input::PointerHeld() || TableController::Instance->IsAnyFigureInHand()) co_await NextStep();
    // Cleared only after the wait, so calls that come in the meantime are delayed as well.
    delay = 0;
    DecideMove();
}

void NextItemHolder::DecideMove() {
    if (LevelData::Level() < 2) return;
    // Counts hidden slots too, since a slot need not be open to be empty: of four slots with two
    // filled, this gives 2.
    const auto empty = std::ranges::count_if(AllSlots(), [](Ref<TableSensor> slot) { return slot->IsEmpty; });
    if (empty < 2) {
        FindAndDisableActive();
        return;
    }
    // At exactly two empty slots the row moves up only if a figure was used since the snapshot.
    // With three or more it does so regardless.
    if (empty == 2 && !HasUsedUnusedFigure()) {
        FindAndDisableActive();
    } else {
        for (const Ref<TableSensor>& slot : AllSlots()) {
            // Closed slots go to the end, so that the open ones take the low positions that
            // ShiftFigures walks through.
            if (!slot->IsOpen()) slot->GetObject().SetAsLastSibling();
        }
        if (ShiftFigures()) UpdateLayout();
    }
    ReCreateDictionary();
}

// Goes from the last position down, so that a figure moving up leaves its gap to the one before
// it. With figures at 0 and 1 and open gaps at 2 and 3, the figure at 1 goes to 2 with no delay,
// the one at 0 goes to 1 after 0.125 s, and the held one enters 0.
bool NextItemHolder::ShiftFigures() {
    const auto slotAt = [this](int position) { return Table->Child(position).Get<TableSensor>(); };
    int shifted = 0;
    for (int position = LastShiftedPosition; position > 0; --position) {
        const Ref<Figure> figure = Table->Child(position - 1).GetInChildren<Figure>();
        if (!IsGap(*slotAt(position)) || !figure || figure->GetObject().IsDestroyPending()) continue;
        MoveFigureToTableSensor(slotAt(position), ShiftInterval * static_cast<float>(shifted++), figure);
    }
    if (!IsGap(*slotAt(0)) || !_figure) return shifted > 0;
    // The held figure starts together with the last shifted one: two shifted give 0.125 s. The max
    // keeps the delay at 0 when none was shifted.
    MoveFigure(slotAt(0), ShiftInterval * static_cast<float>(std::max(shifted - 1, 0)));
    return true;
}

void NextItemHolder::FindAndDisableActive() {
    for (const Ref<TableSensor>& slot : AllSlots()) {
        if (!IsGap(*slot)) continue;
        tween::Kill(slot->GetObject());
        slot->GetObject().SetActive(false);
        slot->GetObject().SetAsLastSibling();
    }
}

void NextItemHolder::ReCreateDictionary() {
    _isUnused.clear();
    for (const Ref<Figure>& figure : SeatedFigures()) _isUnused[figure] = figure->IsNotUsed;
}

// A figure still seated counts if its flag has changed; one that is gone counts only if it was
// unused in the snapshot. Figures seated since then are not looked at.
bool NextItemHolder::HasUsedUnusedFigure() const {
    const TableController::Figures seated = SeatedFigures();
    return std::ranges::any_of(_isUnused, [&seated](const auto& entry) {
        const auto& [figure, wasUnused] = entry;
        return std::ranges::count(seated, figure) > 0 ? figure->IsNotUsed != wasUnused : wasUnused;
    });
}

void NextItemHolder::MoveFigureToTableSensor(Ref<TableSensor> slot, float startDelay, Ref<Figure> figure) {
    slot->MoveInfo->Delay = startDelay;
    slot->MoveInfo->NeedForceReset = true;
    slot->MoveInfo->SetDelayZeroOnComplete();
    // Read before the move, while the figure still belongs to its old slot. The new slot is then
    // put at that point, so that the row's layout can slide it, figure included, to its proper
    // place.
    const Vec3 from = figure->Sensor()->GetObject().Position();
    figure->MoveToSensor(slot);
    slot->GetObject().SetPosition(from);
}

void NextItemHolder::MoveFigure(Ref<TableSensor> slot, float delayBeforeMove) {
    if (!_figure) {
        log::Message("Skipping {} because figure is null", slot->GetObject().name);
        return;
    }
    // From here on ClearHolder no longer reaches this figure, and the holder can take another.
    const Ref<Figure> figure = std::exchange(_figure, nullptr);
    _handingOver = true;
    // The slot owns the figure from the start of the flight, though the figure stays a child of
    // Holder until Land.
    slot->AddFigure(figure);
    slot->ChangeVisualsState(false);
    const float flight = SmoothLayoutManager::Instance->LayoutDuration();
    Object& body = figure->GetObject();
    body.SetActive(true);
    EventsManager::FireOnNextItemMoved(flight + delayBeforeMove);
    figure->HandleAppearance(false);
    EventsManager::FireOnNextItemStartedMovement();

    const float scale = TableController::GetFigureScale(figure) * slot->GetObject().WorldScale().x;
    // The tween sets a local scale under Holder, hence the division: a world scale of 0.9 under a
    // Holder of 1.5 needs 0.6.
    tween::Scale(body, scale / Holder->WorldScale().x, flight).SetDelay(delayBeforeMove);
    // The start is fixed, but the target is asked for at each step, because the slot itself may
    // still be sliding.
    const auto fly = [figure, slot, from = body.Position()](float progress) {
        figure->GetObject().SetPosition(Lerp(from, figure->GetItemPosition(slot), progress));
    };
    tween::Float(body, 0, 1, flight, fly).SetEase(Ease::Linear).SetDelay(delayBeforeMove);
    tween::DelayedCall(this, flight + delayBeforeMove, [this, figure, slot] { Land(figure, slot); });
}

void NextItemHolder::Land(Ref<Figure> figure, Ref<TableSensor> slot) {
    // Cleared before the early return below, or later moves would wait endlessly for a landing.
    _handingOver = false;
    slot->ChangeVisualsState(true);
    // A wave start or a reroll may have cleared the table during the flight.
    if (!figure || figure->GetObject().IsDestroyPending()) return;

    slot->SetSizeX(NarrowSlotWidth);
    figure->GetObject().SetParent(slot->GetObject());
    // Stops the flight's tweens from writing to the figure once MoveToPlace has taken over.
    tween::Kill(figure->GetObject());
    figure->DontFixIndex = true;
    figure->MoveToPlace(slot, false);
    figure->DontFixIndex = false;
    UpdateLayout();
    for (const float wait : {0.03f, 0.07f}) tween::DelayedCall(this, wait, UpdateLayout);
}

}  // namespace game
