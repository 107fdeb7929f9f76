/*
 * Keeps the player's level and attempt counters in the settings store and derives a level's
 * difficulty from its number. Nothing is cached: each getter reads the store, so a setter's value
 * is seen by the next read. `LevelUp` relies on this when it raises the highest level from the one
 * just stored.
 */
#include "game/flow/LevelData.h"

#include <array>
#include <limits>

#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "services/Prelude.h"
#include "services/ads/DataCollectorHelper.h"

namespace game {
namespace {

using enum DifficultyType;

// Indexed by the level number itself, so entry 0 is not reached from `Level()`, which starts at 1.
// Entries 5 to 9 already follow the cycle below.
constexpr std::array _tutorialLevelsDifficulty{Easy, Easy, Easy, Easy, Easy, SlightlyHard, Easy, Medium, Easy, Hard};
constexpr std::array _levelDifficulties{Easy, SlightlyHard, Easy, Medium, Hard};

}  // namespace

int LevelData::Level() {
    const int stored = settings::GetInt("Level", 1);
    if (stored >= 1) return stored;
    // Said once, as the level is read every frame. The stored value stays until a win moves the player on.
    if (World::FirstTime("a stored level below the first")) {
        log::Warning("The stored level {} is below the first, so level 1 is played", stored);
    }
    return 1;
}

void LevelData::SetLevel(int value) {
    settings::SetInt("Level", value);
}

int LevelData::AvaibleLevel() {
    return settings::GetInt("AvaibleLevel", 1);
}

void LevelData::SetAvaibleLevel(int value) {
    settings::SetInt("AvaibleLevel", value);
}

int LevelData::AttemptCount() {
    return settings::GetInt("AttemptCount");
}

void LevelData::SetAttemptCount(int value) {
    settings::SetInt("AttemptCount", value);
}

int LevelData::AttemptComplete() {
    return settings::GetInt("AttemptComplete");
}

void LevelData::SetAttemptComplete(int value) {
    settings::SetInt("AttemptComplete", value);
}

void LevelData::LevelUp() {
    // The highest number there can be is played again and again.
    SetLevel(Level() == std::numeric_limits<int>::max() ? Level() : Level() + 1);
    // Only ever raises the mark: replaying level 3 with 12 reached stores level 4 and leaves 12.
    SetAvaibleLevel(std::max(AvaibleLevel(), Level()));
}

int LevelData::AttemptCountOfSpecificLevel(int level) {
    return DataCollectorHelper::LevelData::AttemptCountOfSpecificLevel(level);
}

void LevelData::AddAttemptToSpecificLevel(int level) {
    settings::SetInt(DataCollectorHelper::LevelData::AttemptKey(level), AttemptCountOfSpecificLevel(level) + 1);
}

void LevelData::ClearAttepmtCountOfSpecificLevel(int level) {
    settings::SetInt(DataCollectorHelper::LevelData::AttemptKey(level), 0);
}

DifficultyType LevelData::GetLevelDifficulty(int level) {
    // `std::ssize` keeps the comparison signed, so a negative level gets here and `at` throws.
    // Against an unsigned size it would fall through to the cycle.
    if (level < std::ssize(_tutorialLevelsDifficulty)) return _tutorialLevelsDifficulty.at(level);
    // From level 10 on the five entries repeat: 10 gives Easy, 13 Medium, 14 Hard and 15 Easy
    // again.
    return _levelDifficulties.at(level % _levelDifficulties.size());
}

}  // namespace game
