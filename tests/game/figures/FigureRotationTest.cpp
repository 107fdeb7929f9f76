/*
 * Turns figures by taps and checks the cells, angle and pivot that result, above all when a turn
 * does not fit. Such a figure leaves the path grid and floats until a touch elsewhere, a drag, a
 * further turn or a wave settles it. Several tests act in the middle of the animation, so they use
 * the session directly instead of the waiting helpers. Others take the saved form of a floating
 * figure and compare it with the place where it later comes down.
 */
#include "game/figures/FigureTest.h"
#include "game/save/SavedBoard.h"
#include "game/table/TableController.h"

namespace game {
namespace {

class FigureRotationTest : public FigureTest {
protected:
    /// An upright post beside the obstacle, which its next turn would hit.
    Ref<Figure> PlaceCrampedPost() { return Place(Post, {7, 4}); }

    // A quarter turn about the middle cell {7, 5} would need {6, 5}, {7, 5} and {8, 5}, and the
    // last is the obstacle. The cells are listed in the order of CellsOf, which lets a test
    // compare the two with plain equality.
    const std::vector<Vec2i> crampedCells{{7, 4}, {7, 5}, {7, 6}};
};

TEST_F(FigureRotationTest, ATapTurnsAPlacedFigureAboutItsPivot) {
    struct Case {
        int id;
        std::vector<Vec2i> turned;
    };
    for (const Case& each :
         {Case{Post, {{2, 6}, {3, 6}, {4, 6}}}, Case{Boot, {{2, 5}, {2, 6}, {3, 6}, {4, 6}}},
          Case{Bastion, {{3, 5}, {3, 6}, {3, 7}, {4, 7}, {5, 7}}}, Case{14, {{3, 5}, {3, 6}, {4, 6}}}}) {
        SCOPED_TRACE(each.id);
        const Ref<Figure> figure = Place(each.id, {3, 5});
        const std::vector<Vec2i> before = CellsOf(figure);
        Tap(figure);
        ExpectStandsOn(figure, each.turned);
        // Together with the first tap this makes a full circle, after which the angle must read 0
        // and not 360.
        for (int turn = 0; turn < 3; ++turn) Tap(figure);
        ExpectStandsOn(figure, before);
        EXPECT_EQ(figure->RotationAngle(), 0);
        // Takes the figure off the board and then out of the table, so that the next shape finds
        // {3, 5} free.
        figure->ToTable(false, false);
        TableController::Instance->ClearTable();
    }
}

TEST_F(FigureRotationTest, QuickTapsInASlotLeaveNoBrickBetweenCells) {
    const Ref<Figure> figure = Deal(Boot);
    // No wait between the taps, so a turn can begin before the last one has ended. Three quarter
    // turns must still add up to exactly 270 degrees, with the bricks on cell centres.
    for (int turn = 0; turn < 3; ++turn) session.Tap(playtest::GrabPoint(*figure));
    session.Wait(0.5f);
    EXPECT_EQ(figure->RotationAngle(), 270);
    Drop(figure, {3, 5});
    ExpectStandsOn(figure, {{3, 5}, {4, 5}, {5, 5}, {5, 6}});
}

TEST_F(FigureRotationTest, ATurnThatDoesNotFitFloatsUntilATouchElsewhere) {
    const Ref<Figure> figure = PlaceCrampedPost();
    Tap(figure);
    EXPECT_THAT(CellsOf(figure), testing::IsEmpty());
    EXPECT_NEAR(figure->GetFigurePosition().y, 4, 0.001f);
    EXPECT_TRUE(figure->GetBrick(0)->CantPlaceObject->IsActiveSelf());

    TapElsewhere();
    ExpectStandsOn(figure, crampedCells);
    EXPECT_EQ(figure->RotationAngle(), 0);
    // The text must match the game's log message exactly, so a change of wording there has to be
    // made here too.
    EXPECT_EQ(TimesLogged("Current: 1, before: 0, toRotate: 2"), 1);
}

TEST_F(FigureRotationTest, AFloatingFigureCanBeTurnedOnOrDraggedAway) {
    const Ref<Figure> figure = PlaceCrampedPost();
    Tap(figure);
    // At 180 degrees the post is upright again and needs the same three cells, so this turn fits
    // and the figure lands by itself.
    Tap(figure);
    ExpectStandsOn(figure, crampedCells);
    EXPECT_EQ(figure->RotationAngle(), 180);

    Tap(figure);
    Drop(figure, {2, 7});
    TapElsewhere();
    ExpectStandsOn(figure, {{2, 7}, {3, 7}, {4, 7}});
}

TEST_F(FigureRotationTest, ATouchDuringAFailingTurnRestoresTheGridAtOnce) {
    const Ref<Figure> figure = PlaceCrampedPost();
    session.Tap(playtest::GrabPoint(*figure));
    session.Press(playtest::DropPoint(*figure, {2, 5}));
    // Checked before the release: the press alone must put the cells back, without waiting for the
    // turn to play out.
    EXPECT_EQ(CellsOf(figure), crampedCells);
    session.Release();
    session.Wait(1);
    ExpectStandsOn(figure, crampedCells);
    EXPECT_EQ(MyPath::FiguresCountOnGrid(), 1);
}

TEST_F(FigureRotationTest, AFloatingFigureHeldOverARefusedCellIsStoredWhereItsReleasePutsIt) {
    const Ref<Figure> figure = PlaceCrampedPost();
    Tap(figure);
    playtest::HoldOver(session, *figure, {8, 5});
    ASSERT_THAT(CellsOf(figure), testing::IsEmpty()) << "the obstacle refuses it";
    // Taken while the finger still holds the figure. The test names no cell of its own but
    // compares this with wherever the release puts the figure.
    const std::vector<FigureData> stored = SavedBoard::GatherFigures({});

    session.Release();
    session.Wait(1);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].StartPoint, MyPath::GetFigures().at(0).StartIndex);
    EXPECT_EQ(stored[0].Rotation, figure->RotationAngle());
}

TEST_F(FigureRotationTest, AFigureLeftFloatingAfterATurnIsStoredWhereATouchElsewherePutsIt) {
    const struct {
        const char* name;
        float wait;  ///< Seconds after the tap, before it is stored.
    } cases[] = {{"lifting into the turn", 0.05f}, {"floating", 0.6f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<Figure> figure = PlaceCrampedPost();
        session.Tap(playtest::GrabPoint(*figure));
        session.Wait(c.wait);
        ASSERT_THAT(CellsOf(figure), testing::IsEmpty()) << "the turn does not fit";
        ASSERT_FALSE(figure->IsSelected);
        const std::vector<FigureData> stored = SavedBoard::GatherFigures({});

        // Lets the turn finish in the case that was stored after 0.05 seconds, so that the touch
        // meets a floating figure in both cases.
        session.Wait(0.6f);
        TapElsewhere();
        ExpectStandsOn(figure, crampedCells);
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0].StartPoint, MyPath::GetFigures().at(0).StartIndex);
        EXPECT_EQ(stored[0].Rotation, figure->RotationAngle());
        figure->ToTable(false, false);
        TableController::Instance->ClearTable();
    }
}

// The parameter is the number of seconds between the tap and the key that starts the wave.
class FloatingFigureTest : public FigureRotationTest, public testing::WithParamInterface<float> {};

TEST_P(FloatingFigureTest, ComesDownForAWaveStartedByKey) {
    Place(Domino, {2, 7});
    const Ref<Figure> figure = PlaceCrampedPost();
    session.Tap(playtest::GrabPoint(*figure));
    session.Wait(GetParam());
    // The key starts the wave without a touch on the screen, so the wave itself has to bring the
    // figure down.
    Play("key space\nwait 1\nexpect phase == battle\nexpect controls lacks Battle");
    ExpectStandsOn(figure, crampedCells);
    EXPECT_EQ(MyPath::FiguresCountOnGrid(), 2);
}

INSTANTIATE_TEST_SUITE_P(SecondsAfterTheTap, FloatingFigureTest, testing::Values(0.05f, 0.2f, 1.0f));

TEST_F(FigureRotationTest, TurningBackAfterFourFailedTurnsKeepsTheAngle) {
    const Ref<Figure> figure = PlaceCrampedPost();
    // Every turn is shifted off the board, so that even the fourth fails.
    figure->overrideIndexOffsetInRotation = true;
    // The fourth turn returns to angle 0, where the post would fit its old cells. Shifted by 3
    // from column 7 it lands in column 10, off the board, and fails like the others.
    figure->RotationOffsets = {{90, {3, 0}}, {180, {3, 0}}, {270, {3, 0}}, {0, {3, 0}}};
    for (int turn = 0; turn < 4; ++turn) {
        figure->Press();
        figure->MyOnMouseUp();
        session.Wait(0.6f);
    }
    ASSERT_THAT(CellsOf(figure), testing::IsEmpty());

    TapElsewhere();
    ExpectStandsOn(figure, crampedCells);
    EXPECT_EQ(figure->RotationAngle(), 0);
}

TEST_F(FigureRotationTest, ARestoredFigureIsLikeOneTurnedInPlay) {
    const Ref<Figure> played = Deal(Bastion);
    const Ref<Figure> restored = TableController::SpawnFigureForLoading(Bastion);
    for (const Ref<Figure>& figure : {played, restored}) {
        // The pivot is moved to a corner and a brick is flagged, to see that loading carries both
        // through the turn as a tap does.
        figure->RotationPivot->RotationPivot = {0, 0};
        figure->GetBrick(1)->hasAdditionalColl = true;
    }
    Tap(played);

    const Vec3 point = Utils::PathToWorldPoint({3, 5});
    restored->RotateForLoading(90);
    restored->PlaceOnGrid(point, point);
    restored->PlaceToGridForLoading({3, 5});

    ExpectStandsOn(restored, {{3, 5}, {3, 6}, {3, 7}, {4, 7}, {5, 7}});
    EXPECT_EQ(restored->GetArea(), played->GetArea());
    // A quarter turn takes (x, y) to (y, 2 - x) within the 3 x 3 area, so the pivot (0, 0) becomes
    // (0, 2).
    EXPECT_EQ(restored->RotationPivot->RotationPivot, Vec2i(0, 2));
    EXPECT_EQ(played->RotationPivot->RotationPivot, Vec2i(0, 2));
    EXPECT_NEAR(restored->GetBrick(1)->GetObject().LocalEuler().y, 90, 0.1f);
}

}  // namespace
}  // namespace game
