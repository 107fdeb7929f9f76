#include "game/flow/MoneyData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "game/analytics/PelkoEvents.h"
#include "game/flow/EventsManager.h"
#include "services/Prelude.h"

namespace game {
namespace {

/// Whether play has set the balance since the game started.
bool setInPlay = false;
const StaticReset reset(setInPlay);

}  // namespace

float MoneyData::Stored() {
    return settings::GetFloat("MoneyAmount", 200);
}

float MoneyData::Amount() {
    // Play never spends below nothing, so a negative balance at the start can only come from a damaged store. Play
    // starts from nothing, and the row stays as it is until the balance next changes.
    return setInPlay ? Stored() : std::max(Stored(), 0.0f);
}

void MoneyData::SetAmount(float value) {
    setInPlay = true;
    settings::SetFloat("MoneyAmount", value);
}

int MoneyData::Coins() {
    return Held(TruncateToInt(Amount()));
}

int MoneyData::RoundedCoins() {
    return Held(RoundToInt(Amount()));
}

int MoneyData::Held(int coins) {
    const float amount = Stored();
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
