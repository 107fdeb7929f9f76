#pragma once

namespace game {

/// The statistics of one kind of enemy.
struct EnemyData {
    int Health = 1;
    float Speed = 1;  ///< World units a second.
    int Damage = 1;   ///< Hearts that the castle loses.
    int CoinOnKill = 0;
};

}  // namespace game
