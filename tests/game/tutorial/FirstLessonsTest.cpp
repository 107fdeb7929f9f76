/*
 * Plays the lessons of levels 1 to 3 through short scripts and checks that they end as taught,
 * whatever the player does in between. A test starts a level, makes some wrong or unusual moves,
 * and then lets `follow` or FollowHand obey the tutorial hand. Whether Battle, Settings and the
 * rerolls can be reached shows if a lesson is still running. Waits after a drop give the hand time
 * to come back before it is followed again.
 */
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/tutorial/TutorialManager.h"
#include "playtest/FigureTargets.h"
#include "playtest/Hand.h"
#include "support/GameTest.h"

namespace game {
namespace {

class FirstLessonsTest : public testing_support::GameTest {
protected:
    using GameTest::GameTest;

    // Leaves level 3 at the start of its second wave, where the merge lesson opens. BTN must be
    // stored first: without it, a tap on Battle with figures left on the table opens the
    // FreeBlocks notice instead of the battle.
    void ReachMergeLesson() {
        session.Set("BTN", 1);
        StartLevel(3);
        Play("follow\ntap Battle\nuntil wave == 2\nwait 1.5");
    }
};

class FirstLessonsOnTabletTest : public FirstLessonsTest {
protected:
    FirstLessonsOnTabletTest() : FirstLessonsTest({.screenSize = {1536, 2048}}) {}
};

TEST_F(FirstLessonsOnTabletTest, TheHandLeadsThroughAllThree) {
    StartLevel(1);
    // In level 1 the hand itself leads into the battle, so no tap on Battle follows there, while
    // levels 2 and 3 need one.
    Play(R"(follow
            until controls has NextLevel
            tap NextLevel
            follow
            tap Battle
            until wave == 2
            follow
            tap Battle
            until controls has NextLevel
            set BTN 1
            tap NextLevel
            follow
            tap Battle
            until wave == 2
            follow
            expect figures.0.level == 3
            expect controls has Battle)");
}

TEST_F(FirstLessonsTest, WrongDropsAndKeysOnlyBringTheHandBack) {
    StartLevel(1);
    // After the two drags the figure is counted on the table again. The press that crosses a cell
    // and is released elsewhere must not count as a drop on that cell.
    Play(R"(key space
            tap Continue
            wait 1
            tap Continue
            wait 1
            expect controls lacks Settings
            drag slot:0 cell:1,7
            wait 1
            key space
            expect phase == preparation
            drag cell:2,7 px:540,600
            wait 1
            expect table.count == 1
            press slot:0
            move cell:2,5
            move px:540,600
            release
            wait 1
            expect controls lacks Continue
            follow
            expect phase == battle)");
}

TEST_F(FirstLessonsTest, AWallThatCutsTheRouteOrLiesOnItsTwinDoesNotEndTheMazeLesson) {
    StartLevel(2);
    // The first drop would cut the route, so no figure may stand afterwards. In the second wave
    // the drop on the twin must not merge: the table keeps its 3 figures and the one on the board
    // stays at level 1.
    Play(R"(drag slot:1 cell:2,5
            expect figures.count == 0
            drag slot:0 cell:1,7
            wait 1
            drag slot:0 cell:2,6
            wait 1
            follow
            tap Battle
            until wave == 2
            tap Continue
            wait 1
            drag slot:0 cell:1,7
            wait 1
            expect table.count == 3
            expect figures.0.level == 1
            follow
            expect controls has Battle)");
}

TEST_F(FirstLessonsTest, RerollsWaitForEachLessonOfLevelThreeAndComeAsItEnds) {
    session.Set("BTN", 1);
    StartLevel(3);
    EXPECT_FALSE(AreRerollsShown()) << "A reroll would throw away the figures that the lesson turns and places";
    // A tenth of a second is all that the buttons get to come back after the last step of the
    // hand.
    Play("follow\nwait 0.1\nexpect controls has Reroll\nexpect controls has Battle");
    Play("tap Battle\nuntil wave == 2\nwait 1.5");
    EXPECT_FALSE(AreRerollsShown()) << "A reroll would throw away the figures that the lesson merges";
    Play("follow\nwait 0.1\nexpect figures.0.level == 3\nexpect controls has Reroll");
}

TEST_F(FirstLessonsTest, MergingIntoTheOtherTwinOnTheTableStillEndsTheLesson) {
    ReachMergeLesson();
    // The drop on the board changes nothing, so the table still holds 3. The merge inside the
    // table then brings it to 2, and the hand has to finish with what is left.
    Play(R"(drag slot:0 cell:3,5
            wait 1.5
            expect table.count == 3
            drag slot:0 slot:2
            wait 1.5
            expect table.count == 2
            expect controls lacks Battle
            follow
            expect figures.0.level == 3
            expect controls has Battle)");
}

TEST_F(FirstLessonsTest, TheSettingsAreShutAlsoWhereOnlyTheHandTeaches) {
    StartLevel(3);
    Play(R"(expect controls lacks Settings
            tap slot:1
            wait 1.5
            expect controls lacks Settings
            follow
            expect controls has Settings)");
}

TEST_F(FirstLessonsTest, MovingTheFreeBlockAboutDoesNotLoseTheMergeLessonsHand) {
    session.Set("BTN", 1);
    StartLevel(3);
    Play("follow");
    // Taken once the first lesson is over, and kept because this figure is moved about again in
    // the next wave.
    const Ref<Figure> spare = TutorialManager::Instance->dragFigure3;
    playtest::DropOn(session, *spare, {5, 5});
    Play("wait 1\nexpect figures.count == 3\ntap Battle\nuntil wave == 2\nwait 1.5");
    for (int merge = 0; merge < 3; ++merge) {
        // The cell alternates between {5, 6} and {5, 5}. As the block starts on {5, 5}, each pass
        // really moves it while the hand is pointing.
        playtest::DropOn(session, *spare, {5, 6 - merge % 2});
        session.Wait(1.5f);
        ASSERT_TRUE(playtest::FollowHand(session)) << "Merge " << merge;
        session.Wait(1.5f);
    }
    Play("expect table.count == 0\nexpect controls has Battle");
}

TEST_F(FirstLessonsTest, TheFreeBlockTakenBackToTheTableIsNoMergePartner) {
    session.Set("BTN", 1);
    StartLevel(3);
    Play("follow");
    const Ref<Figure> spare = TutorialManager::Instance->dragFigure3;
    playtest::DropOn(session, *spare, {5, 5});
    Play("wait 1\ntap Battle\nuntil wave == 2\nwait 1.5");
    ASSERT_TRUE(playtest::FollowHand(session));
    // A row below zero lies off the board, so this drop sends the block back to the table.
    playtest::DropOn(session, *spare, {3, -5});
    session.Wait(1.5f);
    ASSERT_TRUE(spare->IsOnTable);
    // The one figure left is the block put back above, so the hand has used up the others without
    // it.
    Play("follow\nexpect table.count == 1\nexpect controls has Battle");
}

TEST_F(FirstLessonsTest, TheSquareLessonWhichNoLevelStartsEndsWithTheSquare) {
    ReachMergeLesson();
    Play("follow");
    TutorialManager& director = *TutorialManager::Instance;
    // Called directly, since playing the levels does not open this lesson.
    director.Tutorial3();
    session.Wait(1);
    playtest::DropOn(session, *playtest::TargetFigure("slot:0"), {5, 5});
    session.Wait(1);
    // The text stays although the figures now stand on the board, and goes when the event is
    // fired.
    EXPECT_TRUE(director.tutorial3Texts.at(0)->IsActiveSelf());
    Play("expect figures.count == 4");
    // Nothing in the game looks for squares.
    EventsManager::FireOn3x3();
    EXPECT_FALSE(director.tutorial3Texts.at(0)->IsActiveSelf());
}

}  // namespace
}  // namespace game
