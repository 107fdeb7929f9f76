/*
 * Opens lessons by calling the TutorialManager directly and checks that each can be played to its
 * end. StartWithTable lays out a known board and table, then a test opens a lesson, drops figures
 * right and wrong, and watches the texts, the markers and the panel. The waits in the helpers let
 * each drop settle before the next check.
 */
#include "engine/ui/Image.h"
#include "game/flow/MoneyData.h"
#include "game/table/NextItemHolder.h"
#include "game/table/TableController.h"
#include "game/towers/Cannon.h"
#include "game/tutorial/TutorialManager.h"
#include "playtest/FigureTargets.h"
#include "playtest/Hand.h"
#include "support/BoardTest.h"

namespace {

using namespace game;

/// The lessons that no level starts, on a board of 8 x 10 and with the table's supply cut off.
class SpareLessons : public testing_support::BoardTest {
protected:
    void StartWithTable(std::initializer_list<int> ids) {
        // Twelve rows of ten characters: the 8 x 10 board with a border one cell wide, on which
        // the 0 lies.
        StartOn(Sketch({"       0  ",  //
                        "          ",  //
                        "          ",  //
                        "          ",  //
                        "          ",  //
                        "          ",  //
                        "          ",  //
                        "       CC ",  //
                        "       CC ",  //
                        "          ",  //
                        "     #    ",  //
                        "          "}));
        TableController::Instance->ClearTable();
        NextItemHolder::Instance->ClearHolder();
        session.Step();
        // Ids count from 1 and SpawnFigure from 0, so {3, 3, 1} spawns 2, 2 and 0.
        for (const int id : ids) TableController::Instance->SpawnFigure(id - 1, false);
        session.Wait(1);
    }

    static TutorialManager& Director() { return *TutorialManager::Instance; }
    static bool IsShown(Ref<Object> object) { return object->IsActiveInHierarchy(); }
    static bool IsOpen() { return IsShown(Director().tutorialPanel); }

    void Drop(Ref<Figure> figure, Vec2i start) {
        playtest::DropOn(session, *figure, start);
        session.Wait(1);
    }
};

TEST_F(SpareLessons, TheMergeHintWaitsForAPairAndEndsWithAnEmptyTable) {
    StartWithTable({3, 3, 1});
    const Figure& first = Stand(3, {1, 1});
    const Figure& second = Stand(3, {1, 5});
    Director().Add();
    Play("wait 0.5\nexpect controls lacks Reroll");
    EXPECT_TRUE(IsShown(Director().tutorial1Texts.at(6)));

    Drop(playtest::TargetFigure("slot:0"), {1, 1});
    // The first merge leaves the two standing figures unequal, so there is no pair to hint at. The
    // second makes them equal again and both show the hint. Each drop looks up slot:0 anew, as the
    // figure before it has left the table.
    EXPECT_FALSE(IsShown(first.Cannon()->mergeText));
    Drop(playtest::TargetFigure("slot:0"), {1, 5});
    EXPECT_TRUE(IsShown(first.Cannon()->mergeText));
    EXPECT_TRUE(IsShown(second.Cannon()->mergeText));

    // One figure is still on the table, so the check leaves the panel open until the drop that
    // follows.
    Director().Check3();
    EXPECT_TRUE(IsOpen());
    Drop(playtest::TargetFigure("slot:0"), {4, 4});
    EXPECT_FALSE(IsOpen());

    Director().OpenTutorialPanel();
    // Now the table is empty from the start, and the check closes the panel at once.
    Director().Check3();
    EXPECT_FALSE(IsOpen());
}

TEST_F(SpareLessons, TheFreeRerollDealsThreeFiguresThatFitOnlyTheirMarkers) {
    StartWithTable({});
    const auto coins = MoneyData::Amount();
    Director().RerollTut();
    session.Wait(1);
    ASSERT_TRUE(playtest::FollowHand(session));
    Play("wait 1\nexpect table.count == 3");
    // The reroll must not have cost anything.
    EXPECT_EQ(MoneyData::Amount(), coins);

    // Built after the reroll, because the three figures are dealt by it.
    const std::tuple<Ref<Figure>, Ref<Object>, Vec2i> targets[] = {
        {Director().dragFigure1, Director().showArea2Figure1, {1, 1}},
        {Director().dragFigure2, Director().showArea2Figure2, {3, 5}},
        {Director().dragFigure3, Director().showArea2Figure3, {3, 1}}};
    for (const auto& [figure, marker, start] : targets) {
        // A miss: the figure returns to the table and its marker stays.
        Drop(figure, {1, 8});
        EXPECT_TRUE(figure->IsOnTable && IsShown(marker) && IsOpen());
        Drop(figure, start);
        EXPECT_FALSE(IsShown(marker));
        // Drops the placed figure off the board. It must not go back to the table.
        Drop(figure, {1, -4});
        EXPECT_FALSE(figure->IsOnTable);
    }
    EXPECT_FALSE(IsOpen());
    Play("expect controls has Battle");
}

TEST_F(SpareLessons, TheHandTakesTheHammerToTheRockAlsoAfterAMiss) {
    StartWithTable({1, 20, 2});
    Director().TutorialHammer();
    // The second id on the table is the hammer's. This drop misses the rock, and the hand has to
    // lead from there again.
    Drop(playtest::TargetFigure("slot:1"), {3, 7});
    ASSERT_TRUE(playtest::FollowHand(session));
    session.Wait(2);
    // The rock in the sketch is the single obstacle, so none may be left.
    EXPECT_FALSE(MyPath::IsThereObstacle());
    EXPECT_FALSE(IsOpen());
}

TEST_F(SpareLessons, TheEnemyCannonAndTheGateAreExplainedUntilATap) {
    StartWithTable({1});
    for (const auto open : {&TutorialManager::EnemyCannonTutorial, &TutorialManager::Level36GateTutorial}) {
        (Director().*open)();
        // Nothing is waited for after the tap, so the settings must be back at once.
        Play("wait 1\nexpect controls lacks Settings\ntap px:30,1000\nexpect controls has Settings");
        EXPECT_FALSE(IsOpen());
    }
}

}  // namespace
