/*
 * Empties slots and destroys their figures, for the whole table or for the reward slots alone.
 * `_isBuyBtn` decides whether reward figures are paid for, so a caller that wants an unpaid clear
 * sets it beforehand.
 */
#include "game/analytics/PelkoEvents.h"
#include "game/effects/EnvironmentImageChanger.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"

namespace game {
namespace {

constexpr int SalePrice = 20;
constexpr int CoinsShownPerSale = 5;

void DestroyFigureOf(TableSensor& slot) {
    // The figure is fetched after Clear, which relies on the slot still remembering it.
    slot.Clear();
    if (const Ref<Figure> figure = slot.GetFigure()) {
        figure->ClearTable();
        figure->GetObject().Destroy();
    }
    slot.RVSensorOff();
    slot.CoinSensorOff();
}

}  // namespace

void TableController::ClearTable() {
    // A deal still running would put new figures on the emptied table.
    _rerollDeal.Stop();
    for (const Ref<TableSensor>& slot : _allSensors) {
        if (!slot->IsEmpty) DestroyFigureOf(*slot);
    }
    for (const Ref<TableSensor>& slot : _allSensors) {
        if (std::ranges::count(_figurSpawnPointsList, slot) == 0) slot->GetObject().SetActive(false);
    }
    ClearRewardedTable();
    // Reset last, because ClearRewardedTable has just read it.
    _isBuyBtn = false;
}

void TableController::ClearRewardedTable() {
    int sold = 0;
    for (const Ref<TableSensor>& slot : _rewardedSpawnPoints) {
        slot->BackgroundChanger->DisableRenderer();
        if (slot->IsEmpty) continue;
        DestroyFigureOf(*slot);
        if (_isBuyBtn) continue;
        EventsManager::FireOnTableClear(slot->GetObject().Position(), CoinsShownPerSale, SalePrice, "SoldFigure");
        ++sold;
    }
    // One event covers the whole clear: two sold figures report 40.
    if (sold > 0) PelkoEvents::EconomyEvent(SalePrice * sold, "SoldFigures", true);
}

}  // namespace game
