#include "game/enemies/EnemyData.h"

#include <fmt/format.h>

namespace game {
namespace {

// Far above the shipped table's (in brackets: health 240, speed 3.4, damage 4, coins 25).
constexpr int MostHealth = 1'000'000;
constexpr float LeastSpeed = 0.1f;
constexpr float MostSpeed = 10;
constexpr int MostDamage = 100;
constexpr int MostCoins = 1'000'000;

/// Fails for a value that is not a number, as well as for one out of range.
template <class Number>
std::optional<EnemyDataFault> Outside(std::string_view field, Number value, Number least, Number most) {
    if (value >= least && value <= most) return std::nullopt;
    return EnemyDataFault{field, fmt::format("must be from {} to {}", least, most)};
}

}  // namespace

std::optional<EnemyDataFault> FaultOf(const EnemyData& enemy) {
    for (auto fault :
         {Outside("Health", enemy.Health, 1, MostHealth), Outside("Speed", enemy.Speed, LeastSpeed, MostSpeed),
          Outside("Damage", enemy.Damage, 0, MostDamage), Outside("CoinOnKill", enemy.CoinOnKill, 0, MostCoins)}) {
        if (fault) return fault;
    }
    return std::nullopt;
}

}  // namespace game
