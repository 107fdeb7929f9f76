/*
 * Compares the purse after each step with what it held a step earlier, and notes a change that no
 * known payment explains. `Watch` hangs the audit on the table's object, and `OnCreate` takes the
 * first snapshot. The event handlers only record what happened; `LateUpdate` settles it and then
 * takes the next snapshot. Locks are settled before new ones are noted, so a figure is judged from
 * the step after it was first seen.
 */
#include "playtest/CoinAudit.h"

#include "game/figures/Figure.h"
#include "game/flow/Data.h"
#include "game/flow/EventsManager.h"
#include "game/flow/MoneyData.h"
#include "game/table/CoinSensor.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "playtest/GameState.h"
#include "playtest/Targets.h"

namespace playtest {

using namespace game;

void CoinAudit::Watch(Faults& faults) {
    if (!IsInLevel()) return;
    Object& table = TableController::Instance->GetObject();
    if (!table.Get<CoinAudit>()) table.Add<CoinAudit>(&faults);
}

CoinAudit::Books CoinAudit::Books::Now() {
    return {MoneyData::Coins(), TableController::FiguresPrices,
            Data::NewBlockBooster() + Data::NewCannon() + Data::CannonBoost() + Data::FreezeBooster()};
}

void CoinAudit::OnCreate() {
    _before = Books::Now();
    NoteLocks();
    EventsManager::OnGetRVBlock.Add(this, [this] { ++_videos; });
    EventsManager::OnWaveStart.Add(this, [this] { _waveStarted = true; });
}

void CoinAudit::LateUpdate() {
    const Books now = Books::Now();
    const bool rerolled = now.rerollPrice != _before.rerollPrice;
    // The exchange also clears the flag, so a wave's start excuses vanished figures in one step
    // only.
    const int due = SettleLocks(std::exchange(_waveStarted, false) || rerolled || Phase() == "battle");
    const int unexplained = _before.coins - now.coins - due;
    // The price before the step counts, as a reroll changes it. If coins go from 100 to 70 and a
    // figure of 20 was bought, 10 are left to explain, which must equal the old reroll price.
    const bool paidReroll = rerolled && unexplained == _before.rerollPrice;
    const bool paidRefill = unexplained > 0 && now.boosters == _before.boosters + 1;
    if (unexplained != 0 && !paidReroll && !paidRefill && Phase() != "won") {
        _faults->push_back(fmt::format("coins went from {} to {} with {} due", _before.coins, now.coins, due));
    }
    _before = now;
    NoteLocks();
}

int CoinAudit::SettleLocks(bool tableCleared) {
    int due = 0;
    int freed = 0;
    std::erase_if(_locked, [&](Ref<Figure> figure) {
        if (figure && figure->CoinSensor->IsBought()) {
            due += figure->Cost();
            return true;
        }
        // Still locked and still there, so it stays on the list for the next step.
        if (figure && !figure->IsUnlocked() && !figure->GetObject().IsDestroyPending()) return false;
        // Figures swept away with the table were not freed by a video.
        if (!tableCleared) ++freed;
        return true;
    });
    // Fails both ways: for a lock that went without a video, and for a video that freed nothing.
    if (freed != _videos) _faults->push_back(fmt::format("{} locks went unpaid for {} videos", freed, _videos));
    _videos = 0;
    return due;
}

void CoinAudit::NoteLocks() {
    for (const Ref<TableSensor>& slot : FilledSlots()) {
        const Ref<Figure> figure = slot->GetFigure();
        const bool isOwed = !figure->IsUnlocked() && !figure->CoinSensor->IsBought();
        if (isOwed && std::ranges::count(_locked, figure) == 0) _locked.push_back(figure);
    }
}

}  // namespace playtest
