#include "game/flow/MoneyData.h"

#include <algorithm>

#include "engine/math/Math.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "game/analytics/PelkoEvents.h"
#include "game/flow/EventsManager.h"
#include "services/Prelude.h"

namespace game {
namespace {

struct Reported {
    bool balanceBeyondRange = false;
};

}  // namespace

float MoneyData::Amount() {
    return settings::GetFloat("MoneyAmount", 200);
}

void MoneyData::SetAmount(float value) {
    settings::SetFloat("MoneyAmount", value);
}

int MoneyData::Coins() {
    const float amount = Amount();
    // Play never spends below nothing, so a negative balance can only come from a damaged store.
    const int coins = std::max(TruncateToInt(amount), 0);
    // Said once, as the balance is read for every change on screen.
    if (coins != std::trunc(amount) && !std::exchange(World::State<Reported>().balanceBeyondRange, true)) {
        log::Warning("The balance of {} coins is beyond what can be kept, so it counts as {}", amount, coins);
    }
    return coins;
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
