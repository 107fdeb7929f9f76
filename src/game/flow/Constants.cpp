/*
 * Reads and writes the loss counters and difficulty levels straight through the settings store,
 * with no copy in memory, so a getter sees the last value that was set.
 */
#include "game/flow/Constants.h"

#include "engine/core/StaticReset.h"
#include "engine/storage/Settings.h"
#include "services/Prelude.h"

namespace game {
namespace {

// These two chances are plain statics, not settings, so a scene load alone does not restart them.
const StaticReset reset(Constants::current_chance2, Constants::current_chance3);

}  // namespace

int Constants::LoseCount() {
    return settings::GetInt("LoseCount");
}

void Constants::SetLoseCount(int value) {
    settings::SetInt("LoseCount", value);
}

int Constants::LastLevel() {
    return settings::GetInt("LastLevel");
}

void Constants::SetLastLevel(int value) {
    settings::SetInt("LastLevel", value);
}

int Constants::DifficultyLevel() {
    return settings::GetInt("DifficultyLevel");
}

void Constants::SetDifficultyLevel(int value) {
    settings::SetInt("DifficultyLevel", value);
}

int Constants::FirstDifficultyLevel() {
    return settings::GetInt("FirstDifficultyLevel");
}

void Constants::SetFirstDifficultyLevel(int value) {
    settings::SetInt("FirstDifficultyLevel", value);
}

}  // namespace game
