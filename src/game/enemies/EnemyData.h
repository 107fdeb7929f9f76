#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The statistics of one kind of enemy.
struct EnemyData {
    int Health = 1;
    float Speed = 1;  ///< World units a second.
    int Damage = 1;   ///< Hearts that the castle loses.
    int CoinOnKill = 0;
};

/// A statistic that the game cannot play with: its field's name and why.
struct EnemyDataFault {
    std::string_view field;
    std::string reason;
};

/// The one rule for enemies.json and for the enemies sheet. An enemy that barely moves, or that never dies, would keep
/// its wave from ending.
std::optional<EnemyDataFault> FaultOf(const EnemyData& enemy);

}  // namespace game
