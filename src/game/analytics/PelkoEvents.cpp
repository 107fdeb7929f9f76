/*
 * Counts revives, purchased figures and figures paid by video as `EventsManager` reports them, and
 * sends coin movements as economy events. `Start` subscribes to the game events; the first
 * measurement and the money subscription follow one step later. Revives and video figures also
 * raise `OnRVWatched`, through which `RVWatchEventData` adds them to its own count. The economy
 * events use none of these counters: their context comes from `DataCollectorHelper`.
 */
#include "game/analytics/PelkoEvents.h"

#include <nlohmann/json.hpp>

#include "game/flow/EventsManager.h"
#include "game/levels/EnemySpawner.h"
#include "game/table/TableController.h"
#include "services/ads/DataCollectorHelper.h"
#include "services/suite/PelkoAnalytics.h"

namespace game {

void PelkoEvents::Start() {
    EventsManager::OnReviveBtn.Add(this, &PelkoEvents::Revived);
    EventsManager::OnGetBlock.Add(this, &PelkoEvents::OnPurchasedBlock);
    EventsManager::OnGetRVBlock.Add(this, &PelkoEvents::OnGotRvBlock);
    EventsManager::OnEnemyDeadInPath.Add(this, &PelkoEvents::EnemyDead);
    EventsManager::OnWaveStart.Add(this, &PelkoEvents::WaveStarted);
    StartRoutine(TrackFromNextStep());
}

Routine PelkoEvents::TrackFromNextStep() {
    // By then the board has been built.
    co_await NextStep();
    PreparePaths(EnemySpawner::GetCurrentWaveEntrancesCount());
    // Gives the routes their zero entries without waiting for `OnWaveStart`; `EnemyDead` ignores a
    // route that has none.
    WaveStarted();
    TableController::Instance->OnMoneySpent.Add(this, &PelkoEvents::MoneySpent);
}

void PelkoEvents::Revived() {
    ++_revivedCount;
    OnRVWatched.Invoke();
}

void PelkoEvents::OnGotRvBlock() {
    ++_rvBlocks;
    OnRVWatched.Invoke();
}

// The same coin product goes on the received or the spent side, and the other side stays empty.
void PelkoEvents::EconomyEvent(int goldCoinsAmount, const std::string& product, bool isReceived) {
    const PelkoAnalytics::Product coins{{{"GoldCoins", "coins", goldCoinsAmount}}};
    const PelkoAnalytics::Product nothing;
    PelkoAnalytics::EconomyEvent({.transaction = {.name = "GoldCoins" + product,
                                                  .type = "None",
                                                  .productsReceived = isReceived ? coins : nothing,
                                                  .productsSpent = isReceived ? nothing : coins,
                                                  .transactionID = product,
                                                  .productID = product},
                                  .productID = product,
                                  .transactionID = product,
                                  .purchaseLocation = "gameplay",
                                  .additionalData = FillAdditionalData(),
                                  .receiptStatus = PelkoAnalytics::ReceiptStatus::Success});
}

AdditionalData PelkoEvents::FillAdditionalData() {
    const int level = DataCollectorHelper::GetLevel();
    const int wave = DataCollectorHelper::GetWave();
    // Inside this class the name means the nested six-field record, not `game::MissionData`. Level
    // 7 at wave 3 gives "main_7", "7" and "wave_3".
    return AdditionalData().Set("mission_data",
                                MissionData{.mission_type = "main",
                                            .mission_name = fmt::format("main_{}", level),
                                            .mission_id = std::to_string(level),
                                            .mission_attempt = DataCollectorHelper::GetAttemptOfLevel(level),
                                            .step_count = wave,
                                            .step_name = fmt::format("wave_{}", wave)});
}

// Found by nlohmann's argument-dependent lookup, so it has to stay in the namespace of the type.
void to_json(nlohmann::json& json, const PelkoEvents::MissionData& data) {
    json = {{"mission_type", data.mission_type}, {"mission_name", data.mission_name},
            {"mission_id", data.mission_id},     {"mission_attempt", data.mission_attempt},
            {"step_count", data.step_count},     {"step_name", data.step_name}};
}

}  // namespace game
