/*
 * Reads the level and wave through the game's bridge instances, which must be set beforehand, and
 * the attempt counts from the stored settings.
 */
#include "services/ads/DataCollectorHelper.h"

#include "engine/storage/Settings.h"
#include "services/bridge/IEnemySpawner.h"
#include "services/bridge/IGameManager.h"

namespace services {

std::string DataCollectorHelper::LevelData::AttemptKey(int level) {
    return fmt::format("AttemptCountOfSpecificLevel{}", level);
}

int DataCollectorHelper::LevelData::AttemptCountOfSpecificLevel(int level) {
    return settings::GetInt(AttemptKey(level));
}

int DataCollectorHelper::GetLevel() {
    return IGameManager::GInstance->CurrentLevel();
}

int DataCollectorHelper::GetWave() {
    const int wave = IEnemySpawner::EInstance->CurrentWave();
    // With 10 waves, 0 reads as 1 and 12 as 10.
    return wave <= 0 ? 1 : std::min(wave, IEnemySpawner::EInstance->WavesCount());
}

int DataCollectorHelper::GetAttemptOfLevel(int level) {
    // A stored 2 gives 3 while StartEventsOnceI() is false, and 2 when it is true.
    return LevelData::AttemptCountOfSpecificLevel(level) + (IGameManager::GInstance->StartEventsOnceI() ? 0 : 1);
}

}  // namespace services
