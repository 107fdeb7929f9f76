/*
 * Chooses the level record to play and answers questions about its waves, entrances and enemies.
 * `OnCreate` indexes the templates, picks the record and then subscribes to the game's events;
 * from there the start of the game, each loaded wave and each wave end rebuild the board through
 * `LoadLevel`. `_levelInfo` shares its pointer with a slot of `_levelInfos`, and `GetCurrentLevel`
 * finds the level by that pointer, so code that replaces the played record has to update both.
 */
#include "game/levels/EnemySpawner.h"

#include <stdexcept>

#include "engine/core/StaticReset.h"
#include "engine/storage/Settings.h"
#include "game/board/BorderManager.h"
#include "game/enemies/Enemy.h"
#include "game/flow/EventsManager.h"
#include "game/flow/LevelData.h"
#include "game/paths/MyPath.h"
#include "game/ui/GamePlayPanelUI.h"

namespace game {
namespace {

constexpr int DesignedLevels = 70;
constexpr int RepeatCycle = 20;
constexpr std::string_view ForceLevelKey = "OnceSetLeve";

const StaticReset reset(EnemySpawner::enemies);

std::vector<Vec2i> StartIndexesOf(const WaveInfo& wave) {
    std::vector<Vec2i> cells;
    for (const Entrances& entrance : wave.entrances) cells.push_back(entrance.StartIndex);
    return cells;
}

/// Records are shared and immutable, so a change makes a new one.
template <class Change>
void Amend(EnemySpawner::Record& record, Change change) {
    // Whoever still holds the old pointer keeps the old contents; only the `record` passed in
    // moves to the new copy.
    LevelInfo copy = *record;
    change(copy);
    record = std::make_shared<const LevelInfo>(std::move(copy));
}

}  // namespace

void EnemySpawner::ApplyForcedLevel() {
    if (ForceLevelToOnce() != 1) return;
    // The flag is cleared first, so the level is forced once. To affect this spawner it has to
    // happen before `PickLevel` reads the stored level.
    SetForceLevelToOnce(0);
    LevelData::SetLevel(_forceLevelTo);
}

void EnemySpawner::OnCreate() {
    Instance = this;
    EInstance = this;
    IndexTemplates();
    // Has to come before `Subscribe`, as the handlers read `_levelInfo`.
    PickLevel();
    Subscribe();
}

void EnemySpawner::IndexTemplates() {
    for (const EnemyInfo& info : _enemiesInfo) {
        // `emplace` leaves an existing entry alone and returns false, so a duplicate is reported
        // instead of being silently dropped.
        if (!_enemiesInfoMap.emplace(info.EnemyType, info).second) {
            throw std::invalid_argument("An enemy type is listed twice");
        }
    }
    for (const FigureInfo& info : _figuresInfo) {
        if (!_figuresInfoMap.emplace(info.FigurePrefabType, info.Prefab).second) {
            throw std::invalid_argument("A figure kind is listed twice");
        }
    }
}

void EnemySpawner::PickLevel() {
    // A reference to the slot, so that a corrected record replaces the one in the list and
    // `_levelInfo` then shares the same pointer.
    Record& record = _levelInfos.at(IndexOfLevel(LevelData::Level()));
    // The dot product is the squared length, so this catches a grid size of zero, or one shorter
    // than 0.00001, and gives it the default.
    if (glm::dot(record->GridSize, record->GridSize) < 1e-10f) {
        Amend(record, [](LevelInfo& level) { level.GridSize = LevelInfo::DefaultGridSize; });
    }
    _levelInfo = record;
}

void EnemySpawner::Subscribe() {
    const auto forgetCannons = [this] { hasEnemyCannonOnPath = false; };
    EventsManager::OnGameStart.Add(this, &EnemySpawner::LoadLevel);
    EventsManager::OnWaveEnd.Add(this, &EnemySpawner::LoadLevel);
    EventsManager::OnWaveEnd.Add(this, &EnemySpawner::CalculateKilledEnemies);
    EventsManager::OnReviveBtn.Add(this, &EnemySpawner::Revive);
    EventsManager::OnLose.Add(this, &EnemySpawner::StopSpawnCoroutine);
    EventsManager::OnWaveStart.Add(this, [this] { isWaveStarted = true; });
    EventsManager::OnWaveEnd.Add(this, [this] { isWaveStarted = false; });
    EventsManager::OnWaveEnd.Add(this, forgetCannons);
    EventsManager::OnGameStart.Add(this, forgetCannons);
    EventsManager::OnWaveLoaded.Add(this, &EnemySpawner::LoadWave);
    EventsManager::OnWin.Add(this, &EnemySpawner::SealWin);
}

void EnemySpawner::Start() {
    // A level marked both hard and bonus shows only the hard alert.
    if (_levelInfo->IsHardLevel) {
        GamePlayPanelUI::HardLevelAlert();
    } else if (_levelInfo->IsBonusLevel) {
        GamePlayPanelUI::BonusLevelAlert();
    }
}

void EnemySpawner::LoadLevel() {
    BorderManager::Instance->CreateLevel(GetStartIndexes(), _levelInfo->AimIndex, _levelInfo->Obstacles,
                                         _levelInfo->CellInfos);
    MyPath::GetCellInfos();
}

void EnemySpawner::LoadWave(int wave) {
    // Set before loading, because `LoadLevel` takes the entrances from the wave with this number.
    _currentWaveNumber = wave;
    LoadLevel();
}

const WaveInfo& EnemySpawner::GetCurrentWaveInfo() const {
    // Waves count from 1 and the index from 0. Out of range numbers are held to the ends: in a
    // level of 5 waves, 0 gives the first and 9 the last. A level without waves still throws.
    return _levelInfo->WaveInfos.at(std::max(std::min(_currentWaveNumber, WavesCount()) - 1, 0));
}

std::vector<Vec2i> EnemySpawner::GetStartIndexes() {
    return StartIndexesOf(Instance->GetCurrentWaveInfo());
}

std::vector<std::vector<Vec2i>> EnemySpawner::GetLevelStartIndexes() const {
    std::vector<std::vector<Vec2i>> waves;
    for (const WaveInfo& wave : _levelInfo->WaveInfos) waves.push_back(StartIndexesOf(wave));
    return waves;
}

int EnemySpawner::GetCurrentWaveEntrancesCount() {
    return static_cast<int>(Instance->GetCurrentWaveInfo().entrances.size());
}

int EnemySpawner::CurrrentWaveEnemyCount() {
    int count = 0;
    // Counts the first entrance alone, and throws when the wave has none.
    for (const EnemySpawnInfo& group : Instance->GetCurrentWaveInfo().entrances.at(0).SpawnInfos) {
        for (const EnemyTypeAndAmountInfo& entry : group.EnemyInfos) count += entry.Amount;
    }
    return count;
}

// Looks at the start cell of the first entrance, not at `AimIndex`. The lower bound is 1 and the
// upper one is excluded: with a size of 8 by 8, coordinates 1 to 7 pass.
bool EnemySpawner::IsAimPointInGrid() {
    const Vec2 start = Instance->GetCurrentWaveInfo().entrances.at(0).StartIndex;
    const Vec2 size = GetBorderSize();
    return start.x >= 1 && start.x < size.x && start.y >= 1 && start.y < size.y;
}

int EnemySpawner::GetCurrentLevel() const {
    // Compares pointers, not contents, so an equal copy is not found. The result counts from 0,
    // and -1 means that the played record is no longer in the list.
    const auto found = std::ranges::find(_levelInfos, _levelInfo);
    return found == _levelInfos.end() ? -1 : static_cast<int>(found - _levelInfos.begin());
}

int EnemySpawner::GetRepeatedLevel(int level) const {
    // `level` is a place in `repeatedLevels`, counted from 1, and the entry found there is a level
    // number, also from 1. Place 3 holding 12 gives index 11. Both steps are clamped, but an empty
    // `repeatedLevels` throws.
    const int place = std::max(std::min(level, static_cast<int>(repeatedLevels.size())) - 1, 0);
    return std::max(std::min(repeatedLevels.at(place), LevelsCount()) - 1, 0);
}

int EnemySpawner::IndexOfLevel(int levelNumber) const {
    // Past the designed levels the places run from 1 to 20 and start over: level 71 gives place 1,
    // 90 gives 20 and 91 gives 1 again.
    if (levelNumber > DesignedLevels) return GetRepeatedLevel((levelNumber - DesignedLevels - 1) % RepeatCycle + 1);
    // With fewer records than designed levels the last one is repeated: of 30 records, level 50
    // plays index 29.
    return std::max(std::min(levelNumber, LevelsCount()) - 1, 0);
}

int EnemySpawner::ForceLevelToOnce() const {
    return settings::GetInt(ForceLevelKey);
}

void EnemySpawner::SetForceLevelToOnce(int value) {
    settings::SetInt(ForceLevelKey, value);
}

void EnemySpawner::SetSpecificLevel(const std::map<int, Record>& levelStatsMap) {
    // Replaces existing slots, counted from 0; an index outside the list throws. `_levelInfo` is
    // not touched, so a new record for the current level is played only if it is set before
    // `PickLevel`.
    for (const auto& [index, record] : levelStatsMap) _levelInfos.at(index) = record;
}

void EnemySpawner::SetEnemyStats(const std::map<EnemyType, EnemyData>& enemiesInfo) {
    for (EnemyInfo& info : _enemiesInfo) {
        // The stats are copied into the function, so it does not depend on the caller's map. Each
        // listed enemy type needs an entry there, or `at` throws.
        info.Prefab = info.Prefab.With([stats = enemiesInfo.at(info.EnemyType)](Enemy& enemy) {
            enemy.SetStats(stats.Health, stats.Damage, stats.Speed, stats.CoinOnKill);
        });
        if (_levelInfo) _enemiesInfoMap.at(info.EnemyType) = info;  // Before its creation there is no map yet.
    }
}

void EnemySpawner::CopyFiguresToPool() {
    for (Record& record : _levelInfos) {
        // Asked before `Amend`, which gives the slot a new pointer that would no longer match.
        const bool isPlayed = record == _levelInfo;
        Amend(record, [](LevelInfo& level) {
            // Emptied first, so a second run does not double the pool. Sets are joined in order
            // and repeats are kept: a set of two and a set of one give three entries.
            level.FiguresPool.clear();
            for (const FigureContainer& set : level.Figures) {
                level.FiguresPool.insert(level.FiguresPool.end(), set.figuresType.begin(), set.figuresType.end());
            }
        });
        if (isPlayed) _levelInfo = record;
    }
}

}  // namespace game
