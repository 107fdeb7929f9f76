#include "game/flow/MoneyData.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "game/analytics/PelkoEvents.h"
#include "game/flow/EventsManager.h"
#include "services/Prelude.h"

namespace game {
float MoneyData::Amount() {
    return settings::GetFloat("MoneyAmount", 200);
}

void MoneyData::SetAmount(float value) {
    settings::SetFloat("MoneyAmount", value);
}

int MoneyData::Coins() {
    return Held(TruncateToInt(Amount()));
}

int MoneyData::RoundedCoins() {
    return Held(RoundToInt(Amount()));
}

int MoneyData::Held(int coins) {
    const float amount = Amount();
    // Play never spends below nothing, so a negative balance can only come from a damaged store.
    const int held = std::max(coins, 0);
    // Said once, as the balance is read for every change on screen.
    if ((held != coins || std::abs(static_cast<double>(amount) - coins) >= 1) &&
        World::FirstTime("a balance beyond what can be kept")) {
        log::Warning("The balance of {} coins is beyond what can be kept, so it counts as {}", amount, held);
    }
    return held;
}

void MoneyData::Add(float amount, const std::string& rewardName) {
    SetAmount(Amount() + amount);
    EventsManager::FireOnMonayChange();
    if (!rewardName.empty()) PelkoEvents::EconomyEvent(static_cast<int>(amount), rewardName, true);
}

void MoneyData::Spend(int amount, const std::string& rewardName) {
    SetAmount(Amount() - static_cast<float>(amount));
    EventsManager::FireOnMonayChange();
    PelkoEvents::EconomyEvent(amount, rewardName, false);
}

void MoneyData::Set(int coins) {
    SetAmount(static_cast<float>(coins));
    EventsManager::FireOnMonayChange();
}

}  // namespace game
