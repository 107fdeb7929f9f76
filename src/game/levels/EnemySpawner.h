#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/levels/LevelInfo.h"
#include "services/Prelude.h"
#include "services/bridge/IEnemySpawner.h"

namespace game {

struct EnemyData;

/// Owns the level being played. It picks the level's record, has the board built for each wave, sends the wave's
/// enemies out of its entrances and decides when the wave is over. Everyone else reads the level through it.
///
/// Wave numbers start at 1. Questions about the current wave mean the last one once that has ended.
class EnemySpawner : public Component, public IEnemySpawner {
public:
    using Record = std::shared_ptr<const LevelInfo>;

    static inline Ref<EnemySpawner> Instance;
    /// The live enemies, except those launched by enemy cannons. Skip the empty entries.
    static inline std::vector<Ref<Enemy>> enemies;

    std::vector<Record> _levelInfos;  ///< Entry k is level k + 1.
    std::vector<EnemyInfo> _enemiesInfo;
    std::vector<FigureInfo> _figuresInfo;
    /// The levels that are played again after level 70, round and round.
    std::vector<int> repeatedLevels{51, 22, 43, 49, 47, 41, 37, 50, 29, 52, 37, 20, 48, 19, 62, 21, 32, 53, 64, 67};
    int _forceLevelTo = 1;  ///< See `OnForceLevelValueChange`.

    Record _levelInfo;  ///< The level being played.
    std::map<EnemyType, EnemyInfo> _enemiesInfoMap;
    std::map<FigurePrefabType, Template<Figure>> _figuresInfoMap;

    bool isWaveStarted = false;  ///< Stays set after a loss and a revive.
    int pathIndex = 0;           ///< Whoever creates an enemy sets this first; the enemy reads its route by it.
    bool hasEnemyCannonOnPath = false;
    int killedEnemyCountOnWave = 0;  ///< However they ended, at the castle too.
    int killedEnemyCount = 0;        ///< In the waves that are over.
    int shot = 0;                    ///< Enemies that died of damage, over the whole level.

    // The level

    static const LevelInfo& CurrentLevel() { return *Instance->_levelInfo; }
    static bool IsHardLevel() { return CurrentLevel().IsHardLevel; }
    static bool IsBonusWave() { return CurrentLevel().IsBonusLevel; }
    static Vec2 GetBorderSize() { return CurrentLevel().GridSize; }
    static const std::vector<Vec2i>& GetObstacles() { return CurrentLevel().Obstacles; }
    static const std::vector<CellInfo>& GetCellInfos() { return CurrentLevel().CellInfos; }
    static const std::vector<FigureContainer>& GetCurrentWaveFigures() { return CurrentLevel().Figures; }
    static const std::vector<FigurePrefabType>& WaveFiguresPool() { return CurrentLevel().FiguresPool; }
    static int GetWinMoneyAmount() { return CurrentLevel().WinCoinsAmount; }
    static int GetLoseMoneyAmount() { return CurrentLevel().LoseCoinsAmount; }
    /// For every wave, the cells of its entrances.
    std::vector<std::vector<Vec2i>> GetLevelStartIndexes() const;

    // The wave

    int CurrentWave() const override { return _currentWaveNumber; }
    int WavesCount() const override { return static_cast<int>(_levelInfo->WaveInfos.size()); }
    static int CurrrentWave() { return Instance->CurrentWave(); }
    static int WaveAmount() { return Instance->WavesCount(); }
    static void SetWaveNumber(int wave) { Instance->_currentWaveNumber = wave; }
    const WaveInfo& GetCurrentWaveInfo() const;
    static std::vector<Vec2i> GetStartIndexes();
    static int GetCurrentWaveEntrancesCount();
    static float CurrentWaveCoinsAmount() { return Instance->GetCurrentWaveInfo().CoinsAmount; }
    /// As designed for the first entrance, before the difficulty scales it.
    static int CurrrentWaveEnemyCount();
    /// Whether the first entrance lies inside the board rather than on its rim.
    static bool IsAimPointInGrid();

    /// Has the board built for the current wave's entrances.
    void LoadLevel();
    void LoadWave(int wave);

    // The list of levels

    int LevelsCount() const { return static_cast<int>(_levelInfos.size()); }
    /// By list index.
    const LevelInfo& GetLevel(int level) const { return *_levelInfos.at(level); }
    /// The list index of the level being played, or -1.
    int GetCurrentLevel() const;
    /// The list index for a place, from 1, in `repeatedLevels`.
    int GetRepeatedLevel(int level) const;
    /// The list index of the record that a level number plays.
    int IndexOfLevel(int levelNumber) const;

    int ForceLevelToOnce() const;
    void SetForceLevelToOnce(int value);
    /// Makes the next start, and only that one, play `_forceLevelTo`.
    void OnForceLevelValueChange() { SetForceLevelToOnce(1); }
    /// The scene calls this while it is being built, since much of it is built for its level.
    void ApplyForcedLevel();

    /// For the sheet import. The level being played keeps its record.
    void SetLevel(std::vector<Record> levelStats) { _levelInfos = std::move(levelStats); }
    void SetSpecificLevel(const std::map<int, Record>& levelStatsMap);
    void SetEnemyStats(const std::map<EnemyType, EnemyData>& enemiesInfo);
    /// Refills every record's figure pool from its figure sets.
    void CopyFiguresToPool();

    // The battle

    /// What the battle button does.
    void StartWave();
    void StartSpawnWave(int waveNumber);
    void StopSpawnCoroutine();
    Ref<Enemy> SpawnEnemy(EnemyType type, Vec3 pos, int ind);
    void CalculateKilledEnemies();
    static int GetKilledEnemyCount() { return Instance->killedEnemyCount + Instance->killedEnemyCountOnWave; }
    /// Clears the board of registered enemies.
    static void Revive();
    /// Those of `enemies` no further than `range`, in list order.
    static std::vector<Ref<Enemy>> GetEnemiesFromDistance(Vec3 aimPos, float range);
    /// From the end of the last wave on. Nothing can hurt the castle any more.
    bool IsLevelWon() const { return _isLevelWon; }

private:
    void OnCreate() override;
    void Start() override;
    void IndexTemplates();
    void PickLevel();
    void Subscribe();

    /// `level` keeps the wave's data alive.
    Routine Spawning(Record level, int waveNumber, int i);
    static Routine WaitForTIme(float time);
    Routine EndWave(int waveNumber);
    std::vector<EnemyType> FillBag(const EnemySpawnInfo& spawnInfo) const;
    static Routine AnnounceWin();
    void SealWin();

    int _currentWaveNumber = 1;
    std::vector<RoutineHandle> _spawnerRoutine;  ///< Those of an earlier wave too, while they still run.
    bool _isLevelWon = false;
};

}  // namespace game
