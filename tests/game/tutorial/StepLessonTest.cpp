/*
 * Plays the step by step lesson of Tutorial1 on a fixture level, rightly, wrongly and into its
 * dead ends. Shown condenses the visible texts, markers and hand into one string, and Follow and
 * Drop each make a move and compare that string, so a test reads as a list of states. ReadOpening,
 * PlaceFirstFigures and MergeAndFight build on each other and have to run in this order. Once the
 * lesson is over, a battle shows that the level is playable again.
 */
#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "game/table/TableController.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/steps/Tutorial1.h"
#include "playtest/FigureTargets.h"
#include "playtest/Hand.h"
#include "support/BoardTest.h"

namespace game {
namespace {

using Tutorial::Scripts::Tutorial1;

class StepLessonTest : public testing_support::BoardTest {
protected:
    void Open(const LevelInfo& level = Fixture("step_lesson")) {
        // The callback swaps the fixture in for the level's own file, since the shipped level does
        // not start this lesson.
        StartLevel(Tutorial1::Level, [&] { LevelFiles::Replace(Tutorial1::Level, level); });
    }

    static Tutorial1& Lesson() { return *TutorialManager::Instance->_tutorial1; }
    // Finds the figure that is in the slot now. A test that follows one figure through several
    // drops has to keep the reference, because the slot may be empty or hold another figure
    // afterwards.
    static Figure& OnTable(int slot) { return *Lesson().Table->Child(slot).GetInChildren<Figure>(); }
    static Figure& OnBoard(Vec2i cell) { return *MyPath::_figuresOnGrid[cell]; }

    /// "T4 A1" is text 4 with `ShowArea1`.
    static std::string Shown() {
        const Tutorial1& lesson = Lesson();
        std::vector<std::string> shown;
        const auto note = [&](char kind, int number, const std::vector<Ref<Object>>& objects) {
            for (const Ref<Object>& object : objects) {
                if (object && object->IsActiveInHierarchy()) shown.push_back(fmt::format("{}{}", kind, number));
                // Counts missing and hidden objects too, so a number always belongs to the same
                // text or area.
                ++number;
            }
        };
        note('T', 0, lesson.TutorialTexts);
        // Areas count from 1 and texts from 0. Nothing visible gives an empty string, which the
        // tests use for the end of the lesson.
        note('A', 1,
             {lesson.ShowArea1, lesson.ShowArea2, lesson.ShowArea3, lesson.ShowArea4, lesson.ShowArea5,
              lesson.ShowArea6, lesson.ShowArea7});
        if (lesson.Hand->IsActiveAndEnabled()) shown.emplace_back("hand");
        return fmt::format("{}", fmt::join(shown, " "));
    }

    /// Lets things settle. Throws, since the rest of a lesson means nothing after a wrong step.
    void Expect(std::string_view shown) {
        session.Wait(1.1f);
        // The whole string is compared, so a text or marker that should have gone fails as well.
        // An ASSERT would leave just this helper, while the exception ends the test.
        if (Shown() != shown) throw std::runtime_error(fmt::format("Shown is '{}', not '{}'", Shown(), shown));
    }

    void Follow(std::string_view thenShown) {
        EXPECT_TRUE(playtest::FollowHand(session));
        Expect(thenShown);
    }

    void Drop(Figure& figure, Vec2i cell, std::string_view thenShown) {
        playtest::DropOn(session, figure, cell);
        Expect(thenShown);
    }

    void Turn(Figure& figure, int times = 1) {
        for (; times > 0; --times) {
            session.Tap(playtest::GrabPoint(figure));
            // Lets one turn finish before the next tap.
            session.Wait(0.6f);
        }
    }

    void ReadOpening() {
        Expect("T0");
        // Three taps lead through four states. Text 3 is skipped: text 4 follows text 2 and brings
        // the first marker and the hand.
        for (const char* next : {"T1", "T2", "T4 A1 hand"}) {
            Play("tap Continue");
            Expect(next);
        }
    }

    /// Steps 3 to 8.
    void PlaceFirstFigures() {
        Follow("T5 A2 hand");
        Follow("T6 A2 hand");
        Follow("T6 A3");
        // No hand is shown at this step. The player has to turn the figure once and place it
        // alone.
        Turn(OnTable(2));
        Drop(OnTable(2), {2, 2}, "T7 hand");
        Follow("T10 hand");
    }

    /// Steps 11 to 10.
    void MergeAndFight() {
        Follow("A7");
        Drop(OnTable(1), {1, 5}, "hand");
        Follow("T9 hand");
        // The last step of the hand is the Battle button, so nothing is shown and the battle runs.
        Follow("");
        Play("expect phase == battle\nuntil phase == preparation");
    }

    void ExpectLevelCanBeWon() { Play("tap Battle\nuntil phase == won"); }
};

class StepLessonOnScreens : public StepLessonTest, public testing::WithParamInterface<Vec2i> {};

TEST_P(StepLessonOnScreens, LeadsToItsEnd) {
    // Sets the screen size in the same callback as the level, so both are in place when the level
    // opens.
    StartLevel(Tutorial1::Level, [] {
        screen::SetSize(GetParam());
        LevelFiles::Replace(Tutorial1::Level, Fixture("step_lesson"));
    });
    ReadOpening();
    PlaceFirstFigures();
    MergeAndFight();
    Expect("T8");
    Drop(OnTable(0), {4, 2}, "T8 A5");
    Drop(OnTable(1), {3, 5}, "T8 A6");
    Drop(OnTable(2), {6, 5}, "hand");
    Follow("hand");
    Follow("hand");
    Follow("");
    // Nothing is shown any more, but the controls stay locked until the last figure is placed.
    Play("expect controls lacks Battle\nexpect controls lacks FreeReroll");
    Drop(OnTable(2), {6, 5}, "");

    EXPECT_EQ(OnBoard({6, 2}).LEVEL, 3);
    Drop(OnBoard({6, 5}), {7, 5}, "");
    EXPECT_EQ(OnBoard({7, 5}).LEVEL, 2);
    ExpectLevelCanBeWon();
    // The lesson logs this line when it gives up because a figure is gone, so zero means that it
    // reached its regular end.
    EXPECT_EQ(TimesLogged("Couldn't get the figure"), 0);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, StepLessonOnScreens, testing::Values(Vec2i(1080, 1920), Vec2i(1536, 2048)));

TEST_F(StepLessonTest, WaitsOutEveryWrongMove) {
    Open();
    ReadOpening();
    // Kept as a reference, because the figure is turned and dropped several times.
    Figure& first = OnTable(0);
    Drop(OnTable(1), {6, 2}, "T4 A1 hand");
    Play("key space\nexpect figures.count == 0\nexpect controls lacks FreeReroll");
    Turn(first);
    Drop(first, {6, 2}, "T4 A1 hand");
    Drop(first, {2, 5}, "T4 A1 hand");
    Turn(first);
    Follow("T5 A2 hand");

    Drop(OnTable(1), {4, 2}, "T5 A2 hand");
    Follow("T6 A2 hand");
    Follow("T6 A3");
    Figure& third = OnTable(2);
    Turn(third, 3);
    Drop(third, {2, 2}, "T6 A3");
    Drop(third, {2, 5}, "T6 A3");
    // Three turns were wrong. Two more make five, which is the same as the single turn that the
    // lesson asks for.
    Turn(third, 2);
    Drop(third, {2, 2}, "T7 hand");
    Follow("T10 hand");

    Drop(OnTable(0), {1, 5}, "T10 hand");
    Play("expect figures.count == 3");
    Follow("A7");
    Figure& square = OnTable(1);
    Drop(square, {1, 7}, "A7");
    Drop(square, {1, 5}, "hand");

    // From here on, each merge goes into the twin that is not marked.
    Figure& domino = OnTable(2);
    Drop(domino, {4, 5}, "hand");
    Drop(domino, {4, 2}, "T9 hand");
    Play("tap Battle\nwait 1\nuntil phase == preparation");
    Expect("T8");
    // The right cell for a later figure, but out of turn: the lesson waits for the first one and
    // shows no new marker.
    Drop(OnTable(1), {3, 5}, "T8");
    Drop(OnTable(0), {6, 2}, "T8 A5");
    Figure& post = OnTable(1);
    Drop(post, {4, 5}, "T8 A5");
    Drop(post, {3, 5}, "T8 A6");
    Drop(OnTable(2), {6, 5}, "hand");
    Follow("hand");
    Follow("hand");
    Drop(OnTable(1), {4, 2}, "");

    Figure& pillar = OnTable(2);
    // Any other cell keeps Battle locked, even though no marker points to the right one.
    Drop(pillar, {7, 4}, "");
    Play("expect controls lacks Battle");
    Drop(pillar, {6, 5}, "");
    ExpectLevelCanBeWon();
    EXPECT_EQ(TimesLogged("Couldn't get the figure"), 0);
}

TEST_F(StepLessonTest, EndsWhenItsFigureIsMergedAway) {
    Open();
    ReadOpening();
    Follow("T5 A2 hand");
    Follow("T6 A2 hand");
    // Merges away a figure that the lesson still needs. It gives up, logs that once and hides
    // everything.
    Drop(OnTable(1), {6, 2}, "");
    EXPECT_EQ(TimesLogged("Couldn't get the figure"), 1);

    // The player is free again, so the figure can go to a cell of their choice and the battle
    // starts.
    Drop(OnTable(2), {1, 4}, "");
    Play("expect figures.count == 2\ntap Battle\nexpect phase == battle");
}

TEST_F(StepLessonTest, EndsWhenTheRefillIsMergedIntoItself) {
    LevelInfo level = Fixture("step_lesson");
    // Makes the third figure of the pool equal to the second, so that it can be merged into it
    // below.
    level.FiguresPool.at(2) = level.FiguresPool.at(1);
    Open(level);
    ReadOpening();
    PlaceFirstFigures();
    MergeAndFight();
    Expect("T8");
    Drop(OnTable(0), {4, 2}, "T8 A5");
    Drop(OnTable(1), {3, 5}, "T8 A6");
    Drop(OnTable(2), {3, 5}, "");
    EXPECT_EQ(TimesLogged("Couldn't get the figure"), 1);
    ExpectLevelCanBeWon();
}

TEST_F(StepLessonTest, NoShippedLevelStartsIt) {
    StartLevel(Tutorial1::Level);
    // Tests the pointer itself, since Lesson() would dereference it.
    EXPECT_FALSE(TutorialManager::Instance->_tutorial1);
}

}  // namespace
}  // namespace game
