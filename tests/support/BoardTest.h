/*
 * Makes levels out of fixture files or text sketches, starts the game on them, and puts figures on
 * the board without a finger. A test usually passes the result of `Fixture` or `Sketch` to
 * `StartOn`, and calls `Stand` and `Lift` once the scene runs.
 */
#pragma once

#include <fstream>
#include <sstream>

#include "content/templates/FigureTemplates.h"
#include "engine/core/BuildInfo.h"
#include "game/board/Utils.h"
#include "game/figures/Figure.h"
#include "game/levels/LevelFiles.h"
#include "game/paths/MyPath.h"
#include "support/GameTest.h"

namespace testing_support {

/// The game scene on a board of the test's own making.
class BoardTest : public GameTest {
protected:
    /// One without a lesson.
    static constexpr int Level = 6;

    /// A file of tests/fixtures/levels.
    static game::LevelInfo Fixture(const std::string& name) {
        std::stringstream text;
        text << std::ifstream(fmt::format("{}/../tests/fixtures/levels/{}.json", engine::build::AssetsFolder, name))
                    .rdbuf();
        return game::LevelFiles::Parse(text.str(), name);
    }

    /// Rows from the far side down, ring included: '#' obstacle, 'C' castle, 'O' portal, and the entrances by number.
    static game::LevelInfo Sketch(const std::vector<std::string>& rows) {
        using namespace game;
        // The fixture supplies whatever the sketch does not set.
        LevelInfo level = Fixture("portal_wall");
        // A copy, taken before the entrances it comes from are emptied below.
        const EnemySpawnInfo group = level.WaveInfos[0].entrances[0].SpawnInfos[0];
        level.GridSize = Vec2(rows[0].size() - 2, rows.size() - 2);
        level.Obstacles.clear();
        level.CellInfos.clear();
        level.AimIndex = MyPath::NoCell;
        std::vector<Entrances>& entrances = level.WaveInfos[0].entrances = {};
        for (int y = 0; y < std::ssize(rows); ++y) {
            for (int x = 0; x < std::ssize(rows[0]); ++x) {
                // Row 0 of the text is the far side, so y counts from the last row: of 12 rows, y
                // = 0 reads `rows[11]`.
                const char mark = rows[rows.size() - 1 - y][x];
                if (mark == '#') level.Obstacles.emplace_back(x, y);
                // Keeps the lowest x and the lowest y of the castle's marks: (3, 1) and (4, 0)
                // give (3, 0).
                if (mark == 'C') level.AimIndex = glm::min(level.AimIndex, Vec2i(x, y));
                if (mark == 'O') level.CellInfos.push_back({.CellType = CellType::Portal, .pos = {x, y}});
                if (!std::isdigit(mark)) continue;
                // The digit is the index, so '2' makes room for three entrances, whatever order
                // the marks are met in.
                entrances.resize(std::max<std::size_t>(entrances.size(), mark - '0' + 1));
                entrances[mark - '0'] = {{x, y}, {group}};
            }
        }
        return level;
    }

    void StartOn(const game::LevelInfo& level) {
        if (session.IsRunning()) session.Quit();
        // The level is replaced before the first scene is built, so that scene already finds it.
        StartLevel(Level, [&] { game::LevelFiles::Replace(Level, level); });
    }

    /// Stands a new figure on the board, as resuming a saved game does.
    static game::Figure& Stand(int id, engine::Vec2i start, int level = 1) {
        // Ids count from 1 and the templates from 0.
        game::Figure& figure = *content::FigureTemplates().at(id - 1).Instantiate();
        const engine::Vec3 point = game::Utils::PathToWorldPoint(start);
        figure.LEVEL = level;
        figure.PlaceOnGrid(point, point);
        figure.PlaceToGridForLoading(start);
        return figure;
    }

    static void Lift(game::Figure& figure) {
        // The object and the figure are listed separately, and both entries have to go. The figure
        // itself is not destroyed.
        game::MyPath::RemoveBrickFromList(figure.GetObject());
        game::MyPath::RemoveFigureFromList(figure);
    }
};

}  // namespace testing_support
