#pragma once

#include <map>

#include "game/enemies/EnemyData.h"
#include "game/enemies/EnemyType.h"
#include "game/levels/ReduceDifficulty.h"

/// The designer's tables for enemies, traps and difficulty. A bad or incomplete file is an `AssetError`.
namespace game::BattleTables {

/// Lengths are world units and times game seconds.
struct TrapStats {
    float mineRange;
    float mineDamage;
    float spikeUpTime;
    float spikeDownTime;
    float spikeSpeed;
    float cannonRange;
    float cannonInterval;
};

struct DifficultyTables {
    std::vector<Difficulty::DifficultyInfo> increases;
    std::vector<ReduceDifficultyStats> decreases;
};

/// From enemies.json: every kind.
std::map<EnemyType, EnemyData> LoadEnemies();
/// From traps.json.
TrapStats LoadTraps();
/// From difficulty.json: every type.
DifficultyTables LoadDifficulty();

}  // namespace game::BattleTables
