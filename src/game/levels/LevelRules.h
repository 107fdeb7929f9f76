#pragma once

#include "engine/core/Assets.h"
#include "game/levels/LevelInfo.h"

/// What the game's code expects of any level, whatever its number.
namespace game::LevelRules {

inline const Vec2i LargestBoard{12, 14};

// Far above what the campaign uses (in brackets), and low enough that no level can fill the memory with enemies, keep
// a wave from ending, or carry the coin balance past what an int holds.
inline constexpr int MostCoins = 10'000;                ///< For a win or a loss (480 and 100).
inline constexpr int MostEnemiesInWave = 1'000;         ///< Over all its entrances, before the difficulty (81).
inline constexpr float MostSecondsBetweenEnemies = 30;  ///< `SpawnRate` (3).
inline constexpr float MostSecondsBeforeNext = 60;      ///< `DelayBeforeNext` (2).
inline constexpr float MostScheduleSeconds = 600;       ///< Until an entrance has sent its last enemy (37).
inline constexpr int MostEnemiesInCannon = 100;         ///< Each entry of an enemy cannon's stock (2).

/// Everything that is wrong with the level; `file` is for the texts. Routes are only tried once the rest is sound.
std::vector<AssetError> Faults(const LevelInfo& level, const std::string& file);
/// Seconds of game time from the start of the wave until the entrance has sent its last enemy.
float ScheduleSeconds(const Entrances& entrance);

}  // namespace game::LevelRules
