#pragma once

#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/towers/DummyTarget.h"
#include "playtest/Stage.h"
#include "support/GameTest.h"

namespace testing_support {

/// A dummy that stands still, cannot be killed by damage, and remembers its hits.
class Target : public game::DummyTarget {
public:
    struct Hit {
        float damage;
        game::BulletType type;
        double time;
    };

    std::vector<Hit> hits;

    void GetDamage(float damage, game::BulletType type, bool /*isSpike*/) override {
        hits.push_back({damage, type, engine::Time::Now()});
    }

private:
    void Start() override {}
};

/// The real game on an open board with one special cell of each kind that towers draw on.
class TowerTest : public GameTest {
protected:
    using GameTest::GameTest;

    static inline const engine::Vec2i FireCell{8, 4}, FreezeCell{8, 6}, PoisonCell{8, 8};

    /// The route runs straight down column 1.
    static constexpr std::string_view ShootingRange = R"({
      "GridSize": [10, 10], "AimIndex": [1, 1],
      "CellInfos": [{"CellType": "Fire", "pos": [8, 4]}, {"CellType": "Freeze", "pos": [8, 6]},
                    {"CellType": "Poison", "pos": [8, 8]}],
      "Figures": [{"figuresType": ["Figure1", "Figure2", "Figure3"]}],
      "FiguresPool": ["Figure1", "Figure2", "Figure3"],
      "WaveInfos": [
        {"entrances": [{"StartIndex": [1, 11],
                        "SpawnInfos": [{"SpawnRate": 1, "EnemyInfos": [{"Type": "Soldier0", "Amount": 6}]}]}]},
        {"entrances": [{"StartIndex": [1, 11],
                        "SpawnInfos": [{"SpawnRate": 0.5, "EnemyInfos": [{"Type": "Soldier2", "Amount": 9}]}]}]}]
    })";

    void SetUp() override {
        playtest::StartStaged(session, ShootingRange);
        session.Wait(1.5f);
    }

    /// A tower on a single brick, settled.
    template <class Tower>
    Tower& Stand(engine::Vec2i cell, int level, game::AttackModuleType type = {}) {
        figure = playtest::StandFigure(game::Figure::SingleCellID, cell, level, type);
        session.Wait(0.5f);
        return *figure->CurrentAttacker().As<Tower>();
    }

    /// On the ground, at an offset (x, z) from the last figure stood.
    engine::Ref<Target> AddTarget(float x, float z = 0) {
        const engine::Template<Target> dummy(
            "Target", [](engine::Object& root) { root.Add<Target>().Head = root.AddChild("Head", engine::Up); });
        return dummy.Instantiate({.position = figure->GetFigurePosition() + engine::Vec3(x, 0, z)});
    }

    engine::Ref<game::Figure> figure;
};

}  // namespace testing_support
