#pragma once

#include "game/board/BorderManager.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/flow/MoneyData.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "playtest/FigureTargets.h"
#include "support/GameTest.h"

namespace testing_support {

/// The table of the real scene, handled in ways that hold on any board.
class TableTest : public GameTest {
protected:
    using Figure = game::Figure;
    using Vec2i = engine::Vec2i;

    static game::TableController& Table() { return *game::TableController::Instance; }
    static int FigureCount() { return static_cast<int>(playtest::FilledSlots().size()); }
    /// Counted from the left.
    static game::TableSensor& Slot(int position) { return *playtest::FilledSlots().at(position); }
    static engine::Ref<Figure> FigureAt(int position) { return Slot(position).GetFigure(); }
    static int Coins() { return static_cast<int>(game::MoneyData::Amount()); }

    /// Between drags the grid holds route costs on the castle's cells, so it cannot tell.
    static bool IsCastle(Vec2i cell) {
        const Vec2i offset = cell - game::EnemySpawner::CurrentLevel().AimIndex;
        return offset.x >= 0 && offset.x < 2 && offset.y >= 0 && offset.y < 2;
    }

    /// Where the figure fits without merging.
    static Vec2i FreeCell(Figure& figure) {
        const Vec2i size = game::BorderManager::BoardSize();
        for (int row = 1; row <= size.y; ++row) {
            for (int column = 1; column <= size.x; ++column) {
                const Vec2i cell{column, row};
                const auto& area = figure.GetArea();
                const auto onCastle = [&](Vec2i brick) { return IsCastle(cell + brick); };
                if (game::MyPath::CanPlaceBrick(cell, area) && std::ranges::none_of(area, onCastle)) return cell;
            }
        }
        throw std::runtime_error("The board is full");
    }

    /// Drags a table figure onto the board, and lets the table settle.
    engine::Ref<Figure> Place(int position, float settleSeconds = 1.2f) {
        const engine::Ref<Figure> figure = FigureAt(position);
        playtest::DropOn(session, *figure, FreeCell(*figure));
        session.Wait(settleSeconds);
        return figure;
    }

    /// Replaces the table's figures by free ones of these IDs.
    void Stock(std::initializer_list<int> ids) {
        Table().ClearTable();
        session.Step();
        for (const int id : ids) Table().SpawnFigure(id - 1, false);
        session.Wait(0.5f);
    }

    void SitThroughVideo() { session.Wait(5); }
};

}  // namespace testing_support
