/*
 * Sets up the shared board and turns figure ids and cells into real gestures on the session. Deal
 * fills a slot, Place adds a drag to it, and each gesture helper waits for the animation, so that
 * a test can read the result straight away. The checks go the other way, from the path grid and
 * the bricks back to cells.
 */
#include "game/figures/FigureTest.h"

#include "engine/camera/Camera.h"
#include "game/table/NextItemHolder.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"

namespace game {

LevelInfo FigureTest::Board() {
    LevelInfo level = Fixture("portal_wall");
    level.GridSize = {9, 10};
    level.AimIndex = {4, 1};
    level.Obstacles = {{8, 5}};
    level.CellInfos = {{.CellType = CellType::Fire, .pos = {1, 8}},
                       {.CellType = CellType::Freeze, .pos = {1, 6}},
                       {.CellType = CellType::Poison, .pos = {1, 4}}};
    level.WaveInfos.resize(1);
    level.WaveInfos[0].entrances.resize(1);
    level.WaveInfos[0].entrances[0].StartIndex = {5, 11};
    return level;
}

void FigureTest::SetUp() {
    StartOn(Board());
    // Both the holder that stocks the table and the table itself are emptied, so that slots stay
    // free for Deal.
    NextItemHolder::Instance->ClearHolder();
    TableController::Instance->ClearTable();
    session.Wait(0.5f);
}

Ref<Figure> FigureTest::Deal(int id, int level) {
    // The slot is looked up before the spawn, since the new figure is then read from it. At least
    // one slot must be free.
    const Ref<TableSensor> slot = TableController::TryGetFigureSpawnPoint();
    // Ids start at 1, the index passed here at 0.
    TableController::Instance->SpawnFigure(id - 1, false);
    const Ref<Figure> figure = slot->GetFigure();
    while (figure->LEVEL < level) figure->LevelUp();
    session.Wait(0.8f);
    return figure;
}

Ref<Figure> FigureTest::Place(int id, Vec2i startCell, int level) {
    const Ref<Figure> figure = Deal(id, level);
    // A drop may be refused or end in a merge, and neither is reported here. After a merge the
    // returned Ref is false.
    Drop(figure, startCell);
    return figure;
}

void FigureTest::Drop(Ref<Figure> figure, Vec2i startCell) {
    playtest::DropOn(session, *figure, startCell);
    session.Wait(0.8f);
}

void FigureTest::Tap(Ref<Figure> figure) {
    session.Tap(playtest::GrabPoint(*figure));
    session.Wait(0.6f);
}

void FigureTest::TapElsewhere() {
    session.Tap(Camera::Main()->WorldToScreenPoint(Utils::PathToWorldPoint({4, 1})));
    session.Wait(0.8f);
}

std::vector<Vec2i> FigureTest::CellsOf(Ref<Figure> figure) {
    std::vector<Vec2i> cells;
    for (Vec2i cell(0); cell.y < MyPath::_sizeY; ++cell.y) {
        for (cell.x = 0; cell.x < MyPath::_sizeX; ++cell.x) {
            // A figure that floats or lies in a slot owns no cell and gives an empty list.
            if (MyPath::_figuresOnGrid[cell] == figure) cells.push_back(cell);
        }
    }
    return cells;
}

void FigureTest::ExpectStandsOn(Ref<Figure> figure, const std::vector<Vec2i>& cells) {
    EXPECT_FALSE(figure->IsOnTable);
    EXPECT_FALSE(figure->IsSelected);
    EXPECT_THAT(CellsOf(figure), testing::UnorderedElementsAreArray(cells));
    // Height counts here, so a figure still floating above its cells fails, while the brick check
    // below ignores height.
    EXPECT_LT(Distance(figure->GetFigurePosition(), figure->GetGridPos()), 0.001f);
    for (int index = 0; index < figure->BricksCount(); ++index) {
        // Area entries and bricks share their index. A grid position in cell {7, 4} and the entry
        // {0, 2} give {7, 6}.
        const Vec2i cell = Utils::ToIndex(figure->GetGridPos()) + figure->GetArea().at(index);
        EXPECT_THAT(cells, testing::Contains(cell));
        EXPECT_LT(FlatDistance(figure->GetBrick(index)->GetObject().Position(), Utils::PathToWorldPoint(cell)), 0.001f);
        EXPECT_FALSE(figure->GetBrick(index)->CantPlaceObject->IsActiveSelf());
    }
}

bool FigureTest::RouteCrosses(Vec2i cell) {
    return std::ranges::count(MyPath::GetPath(0), cell) > 0;
}

}  // namespace game
