/*
 * Answers a table clear with a routine that spawns the coins one after another, scattered around
 * the given position, each carrying an equal whole share.
 */
#include "game/table/DropCoinOnEnemyDeath.h"

#include "engine/math/Random.h"
#include "game/flow/EventsManager.h"
#include "game/table/Coin.h"

namespace game {

void DropCoinOnEnemyDeath::OnCreate() {
    EventsManager::OnTableClear.Add(this, [this](Vec3 pos, int count, int amount, const std::string& /*rewardName*/) {
        StartRoutine(CoinsAnim(pos, count, amount));
    });
}

Routine DropCoinOnEnemyDeath::CoinsAnim(Vec3 pos, int count, int coinAmount) {
    // Whole division: 10 over 3 coins gives 3 each. The check avoids dividing by zero when there
    // are no coins.
    const int value = count > 0 ? coinAmount / count : 0;
    for (int i = 0; i < count; ++i) {
        const Vec3 scatter{Random::Cosmetic().Range(-1.5f, 1.5f), 0, Random::Cosmetic().Range(-1.5f, 1.5f)};
        _coinPrefab.Instantiate({.position = pos + scatter, .rotation = NoRotation})->coinAmount =
            static_cast<float>(value);
        co_await Seconds(0.03f);
    }
}

}  // namespace game
