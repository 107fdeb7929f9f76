/*
 * Runs a wave from the battle button to its end. Each entrance gets its own routine, which draws
 * enemies at random from a bag and creates them at the entrance, paced by game time. Only the
 * first entrance's routine goes on to wait for the board to empty and then advances the wave
 * number. The routines share that number and the list of handles, through which a win stops
 * whatever is still sending enemies.
 */
#include "game/board/Utils.h"
#include "game/boosters/BoostersManager.h"
#include "game/enemies/EnemiesList.h"
#include "game/enemies/Enemy.h"
#include "game/flow/EventsManager.h"
#include "game/flow/LevelData.h"
#include "game/levels/Difficulty.h"
#include "game/levels/EnemySpawner.h"
#include "game/levels/SubtractiveRandom.h"
#include "game/paths/MyPath.h"
#include "services/sound/Sounds.h"
#include "services/time/TimeManager.h"

namespace game {
namespace {

/// Bosses, first waves and the small fry of late waves come as designed.
bool IsScaledByDifficulty(EnemyType type, int wave) {
    // Soldier0 is scaled in waves 2 and 3 only, Soldier4 in no wave and the other types from wave
    // 2 on.
    return type != EnemyType::Soldier4 && wave > 1 && !(type == EnemyType::Soldier0 && wave >= 4);
}

Route RouteOrNone(int index) {
    return index < MyPath::PathLength() ? MyPath::GetPath(index) : Route();
}

}  // namespace

void EnemySpawner::StartWave() {
    Sounds::Play(SoundTypes::Click, VolumeLevels::Medium);
    EventsManager::FireOnWaveStart();
    StartSpawnWave(_currentWaveNumber);
}

void EnemySpawner::StartSpawnWave(int waveNumber) {
    std::erase_if(_spawnerRoutine, [](const RoutineHandle& routine) { return !routine.IsRunning(); });
    const int entranceCount = static_cast<int>(_levelInfo->WaveInfos.at(waveNumber - 1).entrances.size());
    for (int i = 0; i < entranceCount; ++i) {
        _spawnerRoutine.push_back(StartRoutine(Spawning(_levelInfo, waveNumber, i)));
    }
}

void EnemySpawner::StopSpawnCoroutine() {
    for (const RoutineHandle& routine : std::exchange(_spawnerRoutine, {})) routine.Stop();
}

Routine EnemySpawner::Spawning(Record level, int waveNumber, int i) {
    // The reference points into the record, so it stays valid across the waits only because the
    // routine holds `level` by value.
    const Entrances& entrance = level->WaveInfos.at(waveNumber - 1).entrances.at(i);
    const Route route = RouteOrNone(i);
    co_await Seconds(0.1f);

    // Seeded with the level, so equal bags come out in the same order on every replay and at every
    // entrance.
    SubtractiveRandom random(LevelData::Level());
    for (const EnemySpawnInfo& spawnInfo : entrance.SpawnInfos) {
        std::vector<EnemyType> listOfEnemies = FillBag(spawnInfo);
        while (!listOfEnemies.empty()) {
            const auto drawn = listOfEnemies.begin() + random.Next(static_cast<int>(listOfEnemies.size()));
            const EnemyType enemyType = *drawn;
            listOfEnemies.erase(drawn);
            while (BoostersManager::IsFreezeBoost()) co_await NextStep();

            // The first entrance may have ended the wave meanwhile, and this route with it.
            if (route.size() >= 2 && route == RouteOrNone(i)) {
                SpawnEnemy(enemyType, Utils::PathToWorldPoint(entrance.StartIndex), i);
            }
            // This wait follows the last enemy of a group too: with a rate of 0.5 and a delay of
            // 2, the next group starts 2.5 seconds after it.
            co_await WaitForTIme(spawnInfo.SpawnRate);
            while (TimeManager::Time() == 0) co_await NextStep();
        }
        co_await WaitForTIme(spawnInfo.DelayBeforeNext);
    }
    if (i == 0) co_await EndWave(waveNumber);
}

Routine EnemySpawner::WaitForTIme(float time) {
    for (float timer = 0; timer < time;) {
        // At a time factor of 2 a wait of 3 seconds ends after 1.5, and at 0 it stands still.
        timer += Time::Delta() * TimeManager::Time();
        co_await NextStep();
    }
}

Routine EnemySpawner::EndWave(int waveNumber) {
    co_await Seconds(1);
    while (EnemiesList::AnyEnemy()) co_await Seconds(0.1f);
    co_await Seconds(hasEnemyCannonOnPath ? 0.8f : 0);

    // Advanced before the events, so their listeners already read the next wave, or one past the
    // last after a win.
    ++_currentWaveNumber;
    if (waveNumber < WavesCount()) {
        EventsManager::FireOnWaveEnd();
    } else {
        SealWin();
        // Pushed after `SealWin`, which would otherwise stop the announcement with the rest.
        _spawnerRoutine.push_back(StartRoutine(AnnounceWin()));
    }
}

Routine EnemySpawner::AnnounceWin() {
    EventsManager::FireOnWinImmediate();
    co_await Seconds(1.5f);
    EventsManager::FireOnWin();
}

void EnemySpawner::SealWin() {
    _isLevelWon = true;
    StopSpawnCoroutine();
}

std::vector<EnemyType> EnemySpawner::FillBag(const EnemySpawnInfo& spawnInfo) const {
    std::vector<EnemyType> bag;
    for (const EnemyTypeAndAmountInfo& entry : spawnInfo.EnemyInfos) {
        const int amount = IsScaledByDifficulty(entry.Type, _currentWaveNumber)
                               ? RoundToInt(Difficulty::Instance->DifficultyRatio * static_cast<float>(entry.Amount))
                               : entry.Amount;
        // A negative count would convert to a huge unsigned one, hence the floor of 0.
        bag.insert(bag.end(), std::max(amount, 0), entry.Type);
    }
    return bag;
}

Ref<Enemy> EnemySpawner::SpawnEnemy(EnemyType type, Vec3 pos, int ind) {
    pathIndex = ind;
    return _enemiesInfoMap.at(type).Prefab.Instantiate({.position = pos, .rotation = NoRotation});
}

void EnemySpawner::CalculateKilledEnemies() {
    // With 12 and 5 the tallies become 17 and 0, so the total is unchanged and a second call adds
    // nothing.
    killedEnemyCount += std::exchange(killedEnemyCountOnWave, 0);
}

void EnemySpawner::Revive() {
    Instance->killedEnemyCountOnWave = 0;
    // Walks a copy, since an enemy that leaves `enemies` while being destroyed would invalidate
    // the iteration.
    for (const Ref<Enemy>& enemy : std::vector(enemies)) {
        if (enemy) enemy->DestroyMe(false);
    }
}

std::vector<Ref<Enemy>> EnemySpawner::GetEnemiesFromDistance(Vec3 aimPos, float range) {
    std::vector<Ref<Enemy>> found;
    for (const Ref<Enemy>& enemy : enemies) {
        if (enemy && enemy->GetDistanceFromPoint(aimPos) <= range) found.push_back(enemy);
    }
    return found;
}

}  // namespace game
