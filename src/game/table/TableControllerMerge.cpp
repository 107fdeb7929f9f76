/*
 * Decides whether a dropped figure merges with the one in the nearest open slot, and by which
 * route: free, for coins or after a video. TryToMerge picks the slot, Matches checks the pair, and
 * one helper per route settles the payment before Merge runs. A false result leaves the figure for
 * the caller to seat.
 */
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/flow/MoneyData.h"
#include "game/table/CoinSensor.h"
#include "game/table/NextItemHolder.h"
#include "game/table/RVSensor.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"

namespace game {
namespace {

constexpr int HighestMergeLevel = 3;
constexpr float MergeReach = 6;

Ref<TableSensor> NearestOpenSlot(Vec3 point) {
    const TableController::Slots slots = TableController::Instance->OpenSensors();
    const auto nearest = std::ranges::min_element(
        slots, {}, [point](Ref<TableSensor> slot) { return Distance(point, slot->GetObject().Position()); });
    return nearest == slots.end() ? nullptr : *nearest;
}

// The slot may still point to a figure whose own sensor is another one, so both sides must agree.
// The level limit is inclusive: two level 3 figures still match.
bool Matches(const Figure& figure, Ref<TableSensor> slot) {
    if (!slot || slot->IsEmpty) return false;
    const Figure& target = *slot->GetFigure();
    const bool hasArrived = target.Sensor() == slot;
    return hasArrived && target.ID == figure.ID && target.LEVEL == figure.LEVEL && figure.LEVEL <= HighestMergeLevel &&
           !target.IsWithRV && Distance(slot->GetObject().Position(), figure.GetFigurePosition()) < MergeReach;
}

bool CanAfford(int total) {
    const bool enough = MoneyData::IsEnough(total);
    log::Error("Can afford: {}, {}, {}", total, MoneyData::Amount(), enough);
    return enough;
}

void Purchase(Figure& figure) {
    figure.CoinSensor->Buy();
    figure.CoinSensorOff();
    figure.Sensor()->ChangeBackground(true);
    EventsManager::FireOnBoughtFigure();
}

bool MergeIntoPriced(Figure& figure, Figure& target) {
    // The sum is checked before either purchase, so a merge is never half paid. With costs of 20
    // and 30, a balance of 40 buys nothing.
    if (!CanAfford(target.Cost() + (figure.IsWithCoin ? figure.Cost() : 0))) return false;
    if (figure.IsWithCoin) Purchase(figure);
    Purchase(target);
    target.Sensor()->MoveFigureToCenter();
    figure.Merge(target);
    return true;
}

bool MergePriced(Figure& figure, Figure& target) {
    // The flag is down while the coin sensor handles the release, and must be restored if no
    // purchase came of it.
    figure.IsWithCoin = false;
    figure.CoinSensor->OnMouseUp();
    if (!figure.CoinSensor->IsBought()) {
        figure.IsWithCoin = true;
        return false;
    }
    NextItemHolder::Instance->delay = NextItemHolder::UnlockDelay;
    figure.Merge(target);
    return true;
}

// Returns true before the video ends. The merge itself waits in the callback.
bool MergeAfterVideo(Ref<Figure> figure, Ref<Figure> target) {
    if (!figure->Sensor()) {
        log::Error("Table Sensor was null, even if it shouldn't have been");
        return false;
    }
    NextItemHolder::Instance->delay = NextItemHolder::UnlockDelay;
    figure->Sensor()->RvSensor->OnMouseLeft([figure, target] { figure->Merge(target); },
                                            [] { log::Message("Returning to table"); });
    return true;
}

}  // namespace

bool TableController::TryToMerge(Ref<Figure> figure) {
    // One slot is considered. If its figure does not match, no farther slot is tried.
    const Ref<TableSensor> slot = NearestOpenSlot(figure->SensorParent()->Position());
    if (!Instance->CanMerge || !Matches(*figure, slot)) return false;

    const Ref<Figure> target = slot->GetFigure();
    // The video lock is handled before prices, so a locked figure never reaches the coin routes.
    if (figure->IsWithRV) return MergeAfterVideo(figure, target);
    if (target->IsWithCoin) return MergeIntoPriced(*figure, *target);
    if (figure->IsWithCoin) return MergePriced(*figure, *target);
    figure->Merge(target);
    return true;
}

}  // namespace game
