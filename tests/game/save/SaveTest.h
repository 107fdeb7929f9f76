#pragma once

#include <nlohmann/json.hpp>

#include "engine/storage/Settings.h"
#include "game/enemies/Enemy.h"
#include "game/levels/EnemySpawner.h"
#include "game/table/TableController.h"
#include "game/ui/GamePlayPanelUI.h"
#include "playtest/Stage.h"
#include "support/BoardTest.h"

namespace game {

/// A level of four short waves that the player can leave and come back to.
class SaveTest : public testing_support::BoardTest {
protected:
    using Json = nlohmann::ordered_json;

    SaveTest() {
        design = Sketch({".....0....",  //
                         "..........",  //
                         ".#........",  //
                         "..........",  //
                         "..........",  //
                         "..........",  //
                         "..........",  //
                         "........#.",  //
                         "..........",  //
                         "....CC....",  //
                         "....CC....",  //
                         ".........."});
        design.CellInfos = {{.CellType = CellType::Fire, .pos = {2, 3}}, {.CellType = CellType::Mine, .pos = {5, 9}}};
        design.FiguresPool = Fixture("every_cell").FiguresPool;
        design.WaveInfos[0].entrances[0].SpawnInfos = {{.EnemyInfos = {{EnemyType::Soldier0, 3}}, .SpawnRate = 0.5f}};
        design.WaveInfos.assign(4, WaveInfo(design.WaveInfos[0]));
    }

    /// Starts the application, after ending it if it runs, and lets the table deal or the offer open.
    void Launch(int level = Level) {
        if (session.IsRunning()) session.Quit();
        session.Set("Level", level);
        // A level beyond the last record plays that one.
        session.Start([&] { LevelFiles::Replace(std::min<int>(level, LevelFiles::All().size()), design); });
        ASSERT_TRUE(session.Until([] { return static_cast<bool>(EnemySpawner::Instance); }));
        session.Wait(1);
    }

    void StartBattle() {
        // Figures left on the table would only raise a warning.
        TableController::Instance->ClearTable();
        Play("tap Battle\nuntil phase == battle within 1");
    }

    void PlayWave() {
        StartBattle();
        Play("until phase != battle\nwait 2");
    }

    static std::string StoredText() { return settings::GetString("previous_game"); }
    static Json Stored() { return Json::parse(StoredText()); }

    LevelInfo design;
};

}  // namespace game
