/*
 * Drags figures between table and board with a simulated finger and checks the preview, the route,
 * the landing and the locks. Deal leaves a figure in a table slot and Place puts one on the board;
 * from there a test either drops it in one go or holds it over a cell to look at the state in
 * between. Drops are followed by a wait, since figures take time to settle. MyPath and
 * TableController then tell where the figure really ended up.
 */
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/BorderManager.h"
#include "game/board/CellType.h"
#include "game/figures/FigureTest.h"
#include "game/figures/InputManager.h"
#include "game/flow/MoneyData.h"
#include "game/levels/EnemySpawner.h"
#include "game/table/CoinSensor.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "game/towers/Cannon.h"
#include "game/ui/NoPlacePopupManager.h"
#include "services/local/LocalSuite.h"
#include "services/windows/GeneralWindow.h"

namespace game {
namespace {

using playtest::DropPoint;
using playtest::GrabPoint;
using playtest::HoldOver;

class FigureDragTest : public FigureTest {
protected:
    static bool ShowsGreen(Vec2i cell) {
        return BorderManager::TileAt(cell)->material == BorderManager::Instance->_gridShowMaterial;
    }
    static bool ShowsRed(Vec2i cell) {
        return BorderManager::TileAt(cell)->material == BorderManager::Instance->_gridShowMaterialCant;
    }

    // The cell lies below the board, over the table. The wait lets the figure settle in a slot or,
    // if refused, return to the board.
    void DragToTable(Ref<Figure> figure) {
        session.Drag(GrabPoint(*figure), DropPoint(*figure, {5, -5}));
        session.Wait(0.8f);
    }

    /// A figure in a slot behind the lock that these coins give it.
    Ref<Figure> DealLocked(float coins) {
        // The coins have to be set before the deal, as they decide the lock: with 100 the figure
        // asks for coins, with 0 for a video.
        MoneyData::SetAmount(coins);
        const Ref<Figure> figure = Deal(Domino);
        figure->ClearTable();
        figure->MoveToPlace(figure->Sensor(), false);
        session.Wait(0.8f);
        return figure;
    }
};

TEST_F(FigureDragTest, ThePreviewAndTheRouteFollowTheFinger) {
    const Ref<Figure> figure = Deal(Domino);
    ASSERT_TRUE(RouteCrosses({5, 6}));

    HoldOver(session, *figure, {5, 6});
    EXPECT_TRUE(ShowsGreen({5, 6}) && ShowsGreen({6, 6}));
    // The route already avoids the cell while the figure is only held over it.
    EXPECT_FALSE(RouteCrosses({5, 6}));

    // A Domino also covers the cell to the right, here (8, 5), where an obstacle stands. The
    // preview turns red and the route goes back through the cells that the figure has left.
    session.Move(DropPoint(*figure, {7, 5}), 1);
    EXPECT_TRUE(ShowsRed({7, 5}));
    EXPECT_FALSE(ShowsGreen({5, 6}));
    EXPECT_TRUE(RouteCrosses({5, 6}));

    session.Move(DropPoint(*figure, {2, 3}));
    session.Release();
    session.Wait(0.5f);
    ExpectStandsOn(figure, {{2, 3}, {3, 3}});
    EXPECT_FALSE(ShowsGreen({2, 3}));
}

TEST_F(FigureDragTest, ADropNotifiesInOrder) {
    const Ref<Figure> figure = Deal(Post);
    std::vector<std::string> heard;
    figure->OnDragStarted.Add(figure, [&] { heard.emplace_back("started"); });
    EventsManager::OnFigureDragStart.Add(figure, [&] { heard.emplace_back("bus start"); });
    // Listeners must hear of the figure while it still counts as being on the table. If that flag
    // were cleared first, "late" would be recorded and the list below would not match.
    EventsManager::OnAddFigureToGrid.Add(figure, [&] { heard.emplace_back(figure->IsOnTable ? "added" : "late"); });
    figure->OnGrid.Add(figure, [&] { heard.emplace_back("landed"); });
    EventsManager::OnFigureDragEnd.Add(figure, [&] { heard.emplace_back("bus end"); });

    Drop(figure, {2, 2});
    EXPECT_THAT(heard, testing::ElementsAre("started", "bus start", "added", "landed", "bus end"));
}

TEST_F(FigureDragTest, EveryBlockLandsOnTheCellsOfItsShapeAndGoesBackToTheTable) {
    // Block IDs run from 1 up to the hammer, which does not land on cells and has its own test.
    for (int id = 1; id < HammerID; ++id) {
        SCOPED_TRACE(id);
        const Ref<Figure> figure = Place(id, {2, 5});
        std::vector<Vec2i> cells = figure->GetArea();
        // GetArea is relative to the figure's own cell, so the drop cell is added to get board
        // cells.
        for (Vec2i& cell : cells) cell += Vec2i(2, 5);
        ExpectStandsOn(figure, cells);
        // The drag may change the size; a landed figure must be back at full scale.
        EXPECT_EQ(figure->GetObject().LocalScale(), Vec3(1));
        EXPECT_THAT(cells, testing::Contains(figure->CannonIndex()));

        DragToTable(figure);
        EXPECT_TRUE(figure->IsOnTable);
        EXPECT_EQ(MyPath::FiguresCountOnGrid(), 0);
        // Makes room again, or the figures of earlier rounds would fill the slots.
        TableController::Instance->ClearTable();
    }
}

TEST_F(FigureDragTest, ARefusedDropGoesBackToTheTableOrToTheLastCellThatFitted) {
    const Ref<Figure> figure = Deal(Domino);
    Drop(figure, {4, 1});
    EXPECT_TRUE(figure->IsOnTable);
    // A refused figure keeps its slot: the sensor still holds it.
    EXPECT_EQ(figure->Sensor()->GetFigure(), figure);
    EXPECT_EQ(MyPath::FiguresCountOnGrid(), 0);

    Drop(figure, {2, 7});
    for (const Vec2i& refused : {Vec2i(8, 5), Vec2i(9, 7), Vec2i(4, 2)}) {
        // Passing over (6, 8) makes it the last cell that fitted, so the figure returns there and
        // not to (2, 7), where the drag of the first round began.
        HoldOver(session, *figure, {6, 8});
        session.Move(DropPoint(*figure, refused), 1);
        session.Release();
        session.Wait(0.5f);
        ExpectStandsOn(figure, {{6, 8}, {7, 8}});
    }
}

TEST_F(FigureDragTest, APresetAllowsOnlyItsCellAndItsTurns) {
    const Ref<Figure> figure = Deal(Domino);
    // Allows one cell and one turn. The first drop has the right cell but no turn, the second the
    // turn but the wrong cell, and the third has both.
    figure->EnablePreSet({3, 6}, {1});
    Drop(figure, {3, 6});
    EXPECT_TRUE(figure->IsOnTable);

    Tap(figure);
    Drop(figure, {3, 7});
    EXPECT_TRUE(figure->IsOnTable);
    Drop(figure, {3, 6});
    ExpectStandsOn(figure, {{3, 6}, {3, 7}});
}

TEST_F(FigureDragTest, LeavingTheSensorForgetsTheMergeCell) {
    const Ref<Figure> target = Place(Domino, {2, 7});
    const Ref<Figure> figure = Deal(Domino);
    HoldOver(session, *figure, {2, 7});
    // Switches the sensor off while the finger is over an equal figure. A merge cell still
    // remembered at the release would raise the target to level 2.
    InputManager::Instance->GetObject().Find(InputManager::SensorLayer)->SetActive(false);
    session.Step(2);
    session.Release();
    session.Wait(0.5f);

    EXPECT_EQ(target->LEVEL, 1);
    EXPECT_TRUE(figure->IsOnTable);
}

TEST_F(FigureDragTest, FiguresStayPutDuringAWave) {
    const Ref<Figure> figure = Place(Domino, {8, 9});
    EnemySpawner::Instance->StartWave();
    session.Wait(1);
    // Before a wave the tap would turn the figure and the drop would move it; now neither may
    // change its cells.
    Tap(figure);
    Drop(figure, {6, 7});
    ExpectStandsOn(figure, {{8, 9}, {9, 9}});
}

TEST_F(FigureDragTest, SpecialCellsLendTheirBulletAndLookUntilTheFigureLeaves) {
    const Ref<Figure> figure = Deal(Domino);
    const MeshRenderer& brick = *figure->brickMeshRenderers.front();
    const MaterialPtr usual = brick.material;
    // Pairs a row of column 1 with its bullet: 1 fire, 2 freeze, 3 poison, 0 none. The figure goes
    // from one cell straight to the next, so a look that was not taken off would show in the
    // following round.
    for (const auto& [row, bullet] : {std::pair(8, 1), {6, 2}, {4, 3}, {2, 0}}) {
        SCOPED_TRACE(row);
        Drop(figure, {1, row});
        EXPECT_EQ(figure->Cannon()->BulletIndex(), bullet);
        EXPECT_EQ(figure->fireParticle.front()->IsActiveSelf(), bullet == 1);
        EXPECT_EQ(brick.material, bullet == 2 ? figure->_freezMaterial : usual);
        EXPECT_EQ(figure->poisonParticle.front()->IsActiveSelf(), bullet == 3);
    }
}

TEST_F(FigureDragTest, ABoardFigureOverTheTableOpensOneSlotUntilItLeaves) {
    const Ref<Figure> figure = Place(Domino, {2, 7});
    // Three figures take three slots. A fourth opens while the board figure hovers and closes when
    // it leaves, so that no empty slot stays behind.
    for (const int id : {Post, Boot, Bastion}) Deal(id);
    const auto openSlots = [] { return TableController::Instance->OpenSensors().size(); };

    HoldOver(session, *figure, {5, -5});
    session.Wait(0.2f);
    EXPECT_EQ(openSlots(), 4u);
    session.Move(DropPoint(*figure, {2, 7}));
    session.Wait(0.2f);
    EXPECT_EQ(openSlots(), 3u);
    session.Release();
    session.Wait(0.5f);

    DragToTable(figure);
    EXPECT_EQ(TableController::Instance->GetActiveSensorsCount(), 4);
}

TEST_F(FigureDragTest, AFullTableSendsTheFigureBackAndExplainsItOnce) {
    const Ref<Figure> fourth = Place(Domino, {2, 7});
    const Ref<Figure> fifth = Place(Figure::SingleCellID, {7, 7});
    for (const int id : {Post, Boot, Bastion}) Deal(id);
    // Fills the fourth and last slot, which leaves no room for the fifth figure.
    DragToTable(fourth);

    GeneralWindow& popup = *NoPlacePopupManager::Instance->Popup;
    DragToTable(fifth);
    EXPECT_FALSE(fifth->IsOnTable);
    // The fifth is back on the board, the one figure left there.
    EXPECT_EQ(MyPath::FiguresCountOnGrid(), 1);
    EXPECT_TRUE(popup.Opened);

    popup.CloseWindow();
    session.Wait(1);
    // The same refusal again sends the figure back without opening the popup a second time.
    DragToTable(fifth);
    EXPECT_FALSE(fifth->IsOnTable);
    EXPECT_FALSE(popup.Opened);
}

TEST_F(FigureDragTest, ACoinLockedFigureIsPaidForOnTheDropOrStaysLocked) {
    const Ref<Figure> figure = DealLocked(100);
    ASSERT_TRUE(figure->IsWithCoin);
    // Read while the figure is still locked, to compare with the coins after the purchase.
    const int price = figure->Cost();

    // Holds back the payment for the next drop, which must then cost nothing and leave the figure
    // locked in its slot. The same drop repeated goes through.
    figure->CoinSensor->DisableTemp();
    Drop(figure, {2, 7});
    EXPECT_TRUE(figure->IsOnTable && figure->IsWithCoin);
    EXPECT_EQ(MoneyData::Amount(), 100);
    EXPECT_EQ(MyPath::FiguresCountOnGrid(), 0);

    Drop(figure, {2, 7});
    ExpectStandsOn(figure, {{2, 7}, {3, 7}});
    EXPECT_EQ(MoneyData::Amount(), 100 - price);
}

TEST_F(FigureDragTest, AVideoLockedFigureLandsOnlyAfterAWatchedVideo) {
    const Ref<Figure> figure = DealLocked(0);
    ASSERT_TRUE(figure->IsWithRV);
    int releases = 0;
    EventsManager::OnFigureDragEnd.Add(figure, [&] { ++releases; });

    // The first round has no video to show, the second has one that is closed early. Both must end
    // the drag and leave the lock on.
    for (const bool refused : {true, false}) {
        LocalSuite::conditions.refusesVideos = refused;
        Drop(figure, {2, 7});
        if (!refused) Play("tap VideoClose\nwait 1");
        EXPECT_TRUE(figure->IsOnTable && figure->IsWithRV && !figure->IsSelected);
        EXPECT_EQ(MyPath::FiguresCountOnGrid(), 0);
    }

    Drop(figure, {2, 7});
    // The drag is not over while the video plays, so the count stays at the 2 from the loop. Once
    // it has been watched, the figure lands and the third release is heard.
    EXPECT_EQ(releases, 2);
    session.Wait(4);
    EXPECT_EQ(releases, 3);
    ExpectStandsOn(figure, {{2, 7}, {3, 7}});
}

TEST_F(FigureDragTest, TheHammerClearsTheObstacleItIsDroppedOn) {
    const Ref<Figure> hammer = Deal(HammerID);
    const Ref<Object> obstacle = MyPath::GetObstacle({8, 5});
    // There is no obstacle on this cell, so the hammer is not used up and goes back to the table.
    Drop(hammer, {3, 5});
    EXPECT_TRUE(hammer->IsOnTable);

    HoldOver(session, *hammer, {8, 5});
    EXPECT_TRUE(BorderManager::Instance->hammerCell->IsActiveSelf());
    session.Release();
    session.Wait(0.7f);
    // The blow takes time: the obstacle is still there at 0.7 seconds, and both it and the hammer
    // are gone by 1.2.
    EXPECT_TRUE(obstacle);
    session.Wait(0.5f);
    EXPECT_FALSE(obstacle);
    EXPECT_FALSE(hammer);
    // Landing on (8, 5) shows that the cell itself was freed, and not just the obstacle's object
    // removed.
    ExpectStandsOn(Place(Domino, {7, 5}), {{7, 5}, {8, 5}});
}

}  // namespace
}  // namespace game
