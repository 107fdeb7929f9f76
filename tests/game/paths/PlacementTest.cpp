/*
 * Checks the rules MyPath applies to a fixed board: where a brick fits, which figure a held one
 * merges with, where a new cannon goes, which special cell a figure takes and which mechanics the
 * routes meet. The tests put figures on the grid with Stand and then query MyPath or the figure
 * itself. Special cells are read after EventsManager has announced the addition, so that event has
 * to come before the query.
 */
#include "game/figures/BrickFigure.h"
#include "game/flow/EventsManager.h"
#include "game/table/TableController.h"
#include "support/BoardTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlacementRules : public testing_support::BoardTest {
protected:
    void SetUp() override { StartOn(Fixture("every_cell")); }
};

TEST_F(PlacementRules, RefusesWhatIsTakenAndAcceptsTraps) {
    Stand(13, {3, 4});
    // Removing null must leave the list usable for the checks that follow.
    MyPath::RemoveBrickFromList(nullptr);
    const std::tuple<const char*, Vec2i, bool> cases[] = {
        {"free", {1, 1}, true},           {"mine", {5, 7}, true},      {"portal", {1, 12}, true},
        {"fire", {2, 2}, true},           {"ring", {0, 3}, false},     {"door", {0, 6}, false},
        {"far away", {40, -3}, false},    {"obstacle", {2, 9}, false}, {"castle", {6, 2}, false},
        {"figure", {3, 4}, false},        {"gate", {5, 9}, false},     {"gate's flank", {4, 9}, false},
        {"enemy cannon", {7, 11}, false},
    };
    for (const auto& [what, cell, fits] : cases) EXPECT_EQ(MyPath::CanPlaceBrick(cell, {{0, 0}}), fits) << what;
    // The second argument lists offsets from the cell, so this shape also needs {11, 5}.
    EXPECT_FALSE(MyPath::CanPlaceBrick({10, 5}, {{0, 0}, {1, 0}}));
}

TEST_F(PlacementRules, OnlyTheFirstFigureOfTheKindUnderTheAreaCanMerge) {
    Figure& held = Stand(1, {9, 11});
    Figure& equal = Stand(1, {3, 4});
    Figure& higher = Stand(1, {1, 4}, 2);
    EXPECT_EQ(MyPath::CanMerge({4, 4}, held), &equal);
    // At {2, 4} the level 2 figure is met first and ends the search, although an equal one stands
    // at {3, 4}.
    EXPECT_FALSE(MyPath::CanMerge({2, 4}, held));
    EXPECT_FALSE(MyPath::CanMerge({9, 11}, held));
    EXPECT_FALSE(MyPath::CanMerge({-7, 40}, held));

    held.LEVEL = equal.LEVEL = 4;
    EXPECT_EQ(MyPath::CanMerge({4, 4}, held), &equal);
    EXPECT_THAT(MyPath::GetSameFigure(held), ElementsAre(Ref(equal)));

    // With a table figure of the same kind and level too, level five is the one reason left for
    // finding no partner.
    const Ref<Figure> onTable = TableController::Instance->GetFiguresOnTable().at(0);
    onTable->ID = 1;
    held.LEVEL = equal.LEVEL = higher.LEVEL = onTable->LEVEL = 5;
    EXPECT_FALSE(MyPath::CanMerge({4, 4}, held));
    EXPECT_THAT(MyPath::GetSameFigure(held), IsEmpty());
}

TEST_F(PlacementRules, ANewCannonGoesToTheLowestLevelWithRoomAndNeverToLevelFive) {
    Figure& high = Stand(2, {1, 1}, 3);
    Figure& low = Stand(2, {3, 3}, 2);
    Stand(13, {9, 9});
    const MyPath::NewCannonPoint point = MyPath::GetRandomPointForNewCannon();
    EXPECT_EQ(point.figure, &low);
    EXPECT_FALSE(point.brick->hasCannon);

    // With both placed figures at level five the choice falls to the table, and once those are at
    // five as well, no brick comes back.
    high.LEVEL = low.LEVEL = 5;
    const auto onTable = TableController::Instance->GetFiguresOnTable();
    EXPECT_THAT(onTable, testing::Contains(MyPath::GetRandomPointForNewCannon().figure));
    for (const Ref<Figure>& figure : onTable) figure->LEVEL = 5;
    EXPECT_FALSE(MyPath::GetRandomPointForNewCannon().brick);
}

TEST_F(PlacementRules, AFigureTakesTheFirstListedCellUnderItAndLosesItOnLeaving) {
    Figure& onFireAndIce = Stand(1, {2, 2});
    Figure& onMine = Stand(13, {5, 7});
    EventsManager::FireOnAddFigureToGrid();
    EXPECT_TRUE(onFireAndIce.HasSpecialCell());
    EXPECT_EQ(onFireAndIce.CellType(), CellType::Fire);
    EXPECT_FALSE(onMine.HasSpecialCell());

    // Moving alone is not enough: the event makes the figure look again at what lies under it.
    onFireAndIce.PlaceToGridForLoading({2, 4});
    EventsManager::FireOnAddFigureToGrid();
    EXPECT_FALSE(onFireAndIce.HasSpecialCell());
}

TEST_F(PlacementRules, MechanicsCountWhatTheRoutesMeetAndSurviveAFailedSearch) {
    EXPECT_EQ(MyPath::MechanicUsage(CellType::Gate), 2);
    EXPECT_TRUE(MyPath::IsMechanicUsed(CellType::Gate, 1));
    EXPECT_TRUE(MyPath::IsMechanicUsed(CellType::Spike, 2));
    EXPECT_TRUE(MyPath::IsMechanicUsed(CellType::EnemyCannon));
    EXPECT_FALSE(MyPath::IsMechanicUsed(CellType::Portal));
    EXPECT_FALSE(MyPath::IsMechanicUsed(CellType::Fire, 0));

    Stand(13, {5, 12});
    // Confirms that the figure really cut a route, so the next query runs on fewer routes than the
    // board has entrances.
    ASSERT_LT(MyPath::PathLength(), 2);
    EXPECT_FALSE(MyPath::IsMechanicUsed(CellType::Spike));
}

}  // namespace
}  // namespace game
