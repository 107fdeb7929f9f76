#pragma once

#include "game/board/Utils.h"
#include "game/figures/BrickFigure.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/paths/MyPath.h"
#include "playtest/FigureTargets.h"
#include "support/BoardTest.h"

namespace game {

/// The real scene with an empty table and a 9 x 10 board: castle at (4, 1), entrance at (5, 11), an obstacle at
/// (8, 5), and fire, freeze and poison cells at (1, 8), (1, 6) and (1, 4).
class FigureTest : public testing_support::BoardTest {
protected:
    static constexpr int Domino = 1;
    static constexpr int Post = 2;  ///< Three cells, upright.
    static constexpr int Boot = 3;
    static constexpr int Bastion = 10;  ///< Has a custom pivot.
    static constexpr int HammerID = 20;

    void SetUp() override;
    static LevelInfo Board();

    /// A free figure in the first empty slot.
    Ref<Figure> Deal(int id, int level = 1);
    /// Deals a figure and drags it onto the board.
    Ref<Figure> Place(int id, Vec2i startCell, int level = 1);
    /// Drags a figure and waits until everything is at rest.
    void Drop(Ref<Figure> figure, Vec2i startCell);
    void Tap(Ref<Figure> figure);
    void TapElsewhere();

    /// The cells that the path grid gives to the figure, row by row.
    static std::vector<Vec2i> CellsOf(Ref<Figure> figure);
    /// Checks that the path grid, the bricks on screen and what a saved game would hold all agree on these cells.
    static void ExpectStandsOn(Ref<Figure> figure, const std::vector<Vec2i>& cells);
    static bool RouteCrosses(Vec2i cell);
};

}  // namespace game
