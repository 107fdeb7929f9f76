#pragma once

#include "game/board/Utils.h"
#include "game/enemies/EnemiesList.h"
#include "game/enemies/Enemy.h"
#include "game/flow/EventsManager.h"
#include "game/levels/Castle.h"
#include "game/levels/EnemySpawner.h"
#include "game/levels/LevelFiles.h"
#include "game/save/SaveManager.h"
#include "services/time/TimeManager.h"
#include "support/GameTest.h"

namespace testing_support {

using namespace game;

/// The real game scene on a level that the test makes up. Every enemy has 100 health, walks one cell a second and
/// costs one heart, so that retuning the game does not change the tests.
class BattleTest : public GameTest {
protected:
    static constexpr int PlainLevel = 7;
    static inline const Vec2i Door{3, 11};

    static Entrances Entrance(Vec2i cell, int amount, float interval = 0.5f, EnemyType type = EnemyType::Soldier0) {
        return {cell, {{{{type, amount}}, interval, 0}}};
    }

    /// Enemies walk straight down column 3 from `Door`, and reach the castle after 8.5 s.
    static LevelInfo Lane(int enemies, int waves = 2, std::vector<CellInfo> cells = {}) {
        LevelInfo level;
        level.GridSize = {6, 10};
        level.AimIndex = {3, 1};
        level.CellInfos = std::move(cells);
        level.Figures = {{{}, {FigurePrefabType::Figure1, FigurePrefabType::Figure2, FigurePrefabType::Figure3}}};
        level.FiguresPool = level.Figures[0].figuresType;
        level.WaveInfos.assign(waves, {100, {Entrance(Door, enemies)}});
        return level;
    }

    static CellInfo Cell(CellType type, Vec2i pos, float gateAmount = 0) { return {type, gateAmount, pos, {}}; }

    static void UseEverywhere(const LevelInfo& level) {
        for (int i = 1; i <= std::ssize(LevelFiles::All()); ++i) LevelFiles::Replace(i, level);
    }

    /// Starts the game, or starts it again, with this as the record of every level.
    void Load(const LevelInfo& level, int number = PlainLevel) {
        if (session.IsRunning()) {
            game::SaveManager::DeleteSaving();
            session.Quit();
        }
        StartLevel(number, [&] { UseEverywhere(level); });
        SetStats({.Health = 100, .Speed = 2, .Damage = 1});
        waveEnds = wins = losses = 0;
        EventsManager::OnWaveEnd.Add(&Spawner(), [this] { ++waveEnds; });
        EventsManager::OnWin.Add(&Spawner(), [this] { ++wins; });
        EventsManager::OnLose.Add(&Spawner(), [this] { ++losses; });
    }

    static void SetStats(EnemyData stats) {
        std::map<EnemyType, EnemyData> all;
        for (const EnemyInfo& info : Spawner()._enemiesInfo) all[info.EnemyType] = stats;
        Spawner().SetEnemyStats(all);
    }

    static EnemySpawner& Spawner() { return *EnemySpawner::Instance; }
    static int Hearts() { return Castle::Instance->Health(); }
    /// The enemies that enemy cannons have launched.
    static std::vector<Ref<Enemy>> Launched() { return Spawner().GetObject().GetAllInChildren<Enemy>(); }

    /// Starts the wave, and steps until its first enemy is walking.
    Ref<Enemy> FirstEnemy() {
        Spawner().StartWave();
        session.Until(EnemiesList::AnyEnemy);
        session.Step(5);
        return EnemySpawner::enemies.at(0);
    }

    bool UntilWaveEnds(float timeout = 60) {
        return session.Until([this, before = waveEnds] { return waveEnds > before; }, timeout);
    }

    bool FightWave() {
        Spawner().StartWave();
        return UntilWaveEnds();
    }

    /// As the revive panel does.
    static void Revive() {
        TimeManager::Resume();
        EventsManager::FireOnReviveBtn();
    }

    int waveEnds = 0;
    int wins = 0;
    int losses = 0;
};

}  // namespace testing_support
