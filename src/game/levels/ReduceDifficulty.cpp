/*
 * Looks up the level type's table by the number of losses and stores the percentage found there as
 * a fraction.
 */
#include "game/levels/ReduceDifficulty.h"

#include "game/flow/Constants.h"
#include "game/flow/LevelData.h"

namespace game {
namespace {

using Rows = std::vector<AdditionalReduceDifficultyStats>;

// Needs at least one row. With rows for 3 and 5 attempts, 4 finds no exact match and gives 0,
// while 7 takes the row for 5.
float PercentFor(const Rows& rows, float attempts) {
    const auto exact = std::ranges::find(rows, attempts, &AdditionalReduceDifficultyStats::MinNumOfAttempts);
    if (exact != rows.end()) return exact->EnemyCountDecreases;
    return rows.back().MinNumOfAttempts < attempts ? rows.back().EnemyCountDecreases : 0;
}

}  // namespace

void ReduceDifficulty::OnCreate() {
    if (!Instance) Instance = this;
}

void ReduceDifficulty::Start() {
    levelType = Difficulty->Type();
    const int level = LevelData::Level();
    // Returning here leaves `decrease` as it stands.
    if (level < 5) return;

    decrease = 0;
    const auto entry = std::ranges::find(stats, levelType, &ReduceDifficultyStats::levelType);
    const Rows rows = entry == stats.end() ? Rows() : level < 30 ? entry->BeforeLevel30 : entry->AfterLevel30;
    if (rows.empty()) return log::Warning("No difficulty decreases for type {}", static_cast<int>(levelType));
    decrease = PercentFor(rows, static_cast<float>(Constants::LoseCount())) * 0.01f;
}

}  // namespace game
