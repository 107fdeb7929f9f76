/*
 * Plays the lessons of levels 4 to 60 on a narrow and a wide screen. Begin launches a level,
 * TapAnywhere dismisses a text, FollowHand does what the hand shows, and Flail does nearly
 * everything else to prove that a lesson cannot be left by accident. Settings stored in the
 * session outlive a quit, which lets the tests check that some lessons come once and others on
 * each play. A battle lesson is recognised by the speed dropping to 0.
 */
#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "game/board/Utils.h"
#include "game/boosters/BoostersManager.h"
#include "game/flow/Data.h"
#include "game/flow/GameManager.h"
#include "game/tutorial/TutorialManager.h"
#include "playtest/FigureTargets.h"
#include "playtest/Hand.h"
#include "playtest/Targets.h"
#include "services/time/TimeManager.h"
#include "services/tutorial/FadeFocus.h"
#include "support/Finger.h"
#include "support/GameTest.h"

namespace {

using namespace game;
using testing_support::PlaceAnywhere;

/// The lessons from level 4 on, on the shipped levels. The parameter is the screen's width.
class LaterLessons : public testing_support::GameTest, public testing::WithParamInterface<int> {
protected:
    LaterLessons() : GameTest({.screenSize = {GetParam(), 1920}}) {
        // The one-time notices before a battle are not what is tested here.
        session.Set("BTN", 1);
        session.Set("hardLvlInfo", 1);
    }

    static TutorialManager& Director() { return *TutorialManager::Instance; }
    static bool IsDimmed() { return Director()._cutOutMask->IsActiveInHierarchy(); }
    static bool IsHandShown() { return Director().hand->GetObject().IsActiveInHierarchy(); }

    // Compares positions in screen pixels and allows 3 of them for rounding and the last bit of
    // movement.
    static void ExpectSpotlightOn(Vec2 point) {
        EXPECT_TRUE(IsDimmed());
        EXPECT_LT(glm::distance(Vec2(FadeFocus::Instance->_focuser->GetObject().Position()), point), 3);
    }
    static void ExpectSpotlightOnCell(Vec2i cell) {
        ExpectSpotlightOn(Camera::Main()->WorldToScreenPoint(Utils::PathToWorldPoint(cell)));
    }

    // Quits a running game first, so that each level starts from a fresh launch on the settings
    // stored so far.
    void Begin(int level) {
        if (session.IsRunning()) session.Quit();
        StartLevel(level);
    }
    void FollowHand() {
        // A failed ASSERT leaves this helper but not the test that called it, so the checks after
        // the call still run.
        ASSERT_TRUE(session.Until(IsHandShown, 10));
        session.Wait(0.5f);
        ASSERT_TRUE(playtest::FollowHand(session));
        session.Wait(1);
    }
    /// Taps every spot of the screen but those near the hand, drags across it, and presses the space key.
    void Flail() {
        const Vec2 size = session.Options().screenSize;
        const Vec2 hand = Director().hand->GetObject().Position();
        // Puts the first and last row 88 pixels from the edges. At a height of 1920 the step is
        // 1744 / 12, about 145, which gives 13 rows. The columns are 110 apart: 10 of them at a
        // width of 1080 and 13 at 1440.
        const float rowStep = (size.y - 176) / 12;
        for (int row = 0; 88 + static_cast<float>(row) * rowStep < size.y; ++row) {
            for (int column = 0; 86 + static_cast<float>(column) * 110 < size.x; ++column) {
                const Vec2 spot(86 + static_cast<float>(column) * 110, 88 + static_cast<float>(row) * rowStep);
                // Spots within 150 pixels of the hand are left out, since a tap there could carry
                // out the step that is being taught.
                if (glm::distance(spot, hand) > 150) session.Tap(spot);
            }
        }
        session.Drag(size * Vec2(0.5f, 0.33f), size * Vec2(0.5f, 0.6f));
        Play("key space");
    }
    void TapAnywhere() { Play("tap px:30,1000\nwait 1"); }
    void StartBattle() {
        // A battle needs a figure on the board, so one is placed before the tap.
        PlaceAnywhere(session, "slot:0");
        Play("tap Battle\nexpect phase == battle");
    }
};

TEST_P(LaterLessons, NextFigureIsShownOnEveryPlayAndDoubleSpeedOnce) {
    Begin(4);
    EXPECT_TRUE(IsDimmed());
    Play("expect controls lacks Battle\nexpect controls lacks Reroll\nkey space\nexpect phase == preparation");
    TapAnywhere();
    EXPECT_FALSE(IsDimmed());

    StartBattle();
    // Brackets the moment at which the lesson pauses the battle, between 2.3 and 2.6 s after its
    // start.
    Play("wait 2.3\nexpect speed == 1\nexpect controls lacks Speed\nwait 0.3\nexpect speed == 0");
    Flail();
    Play("expect speed == 0\nexpect panels lacks SettingsPanel");
    FollowHand();
    EXPECT_FALSE(IsHandShown());
    Play("expect speed == 2\nexpect setting:speedTut == 1\nexpect controls has Settings");

    Begin(4);
    EXPECT_TRUE(IsDimmed());
    TapAnywhere();
    StartBattle();
    // Three seconds lie past the moment of the pause in the first play, so a repeated lesson would
    // show here as speed 0.
    Play("wait 3\nexpect speed > 0");
}

TEST_P(LaterLessons, ATapOnSpeedAsTheNextFigureLessonOpensDoesNotHideItsText) {
    session.Set("speedTut", 1);
    // The level is stored and the game started by hand instead of through Begin, because the tap
    // has to land in the first moment at which Speed can be reached.
    session.Set("Level", 4);
    session.Start();
    ASSERT_TRUE(session.Until([] { return playtest::IsInLevel() && playtest::ControlPoint("Speed"); }));
    session.Tap(playtest::TargetPoint("Speed"));
    // Continue belongs to the text of the lesson, so this tap also proves that the text is still
    // there.
    Play("wait 1.5\ntap Continue\nwait 0.5");
    EXPECT_FALSE(IsDimmed());
}

TEST_P(LaterLessons, DoubleSpeedWaitsForTheSettingsToClose) {
    Begin(4);
    TapAnywhere();
    StartBattle();
    // Four seconds are longer than the lesson's usual delay, so it falls due while the settings
    // are open and has to wait for them.
    Play("tap Settings\nwait 4");
    EXPECT_FALSE(IsHandShown());
    Play("tap CloseSettings\nwait 1\nexpect speed == 0");
    FollowHand();
    Play("expect speed == 2");
}

TEST_P(LaterLessons, NewBlockComesAfterTheFirstDropAndCountsOnce) {
    Begin(8);
    Play("expect controls lacks NewBlock");
    PlaceAnywhere(session, "slot:0");
    ASSERT_TRUE(IsDimmed());
    Flail();
    // One figure stands and three wait, just as before the flailing.
    Play("expect phase == preparation\nexpect table.count == 3\nexpect figures.count == 1");

    // The lesson was not completed, so it has to come again after a restart.
    Play("restart\nuntil phase == preparation\nwait 1.5");
    PlaceAnywhere(session, "slot:0");
    FollowHand();
    EXPECT_FALSE(IsDimmed());
    Play("expect table.3.id == 7\nexpect table.3.level == 2\nexpect controls has Battle");
    EXPECT_EQ(Data::NewBlockBooster(), 1);

    // The lesson is already done here. Closing it once more must leave the count at 1.
    Director().CloseNewBlockBooster();
    EXPECT_EQ(Data::BoosterTutorials(), 1);
    Begin(8);
    PlaceAnywhere(session, "slot:0");
    EXPECT_FALSE(IsDimmed());
}

TEST_P(LaterLessons, BattleBoostersPauseTheFirstWaveUntilTheyAreUsed) {
    const struct {
        int level;
        // Battle time after which the lesson pauses the wave. It is checked half a second before
        // and half a second after.
        float seconds;
        std::string control;
        bool (*isRunning)();
    } lessons[] = {{13, 5, "CannonBoost", BoostersManager::IsCannonBoost},
                   {18, 6, "Freeze", BoostersManager::IsFreezeBoost}};
    // Stands for the new block lesson already done. The count then goes to 2 with the cannon and
    // to 3 with the freeze.
    session.Set("BoosterTutorials", 1);
    int taught = 1;
    for (const auto& lesson : lessons) {
        SCOPED_TRACE(lesson.level);
        Begin(lesson.level);
        StartBattle();
        // Ten seconds exceed both delays, so a clock that ran on behind the settings would bring
        // the lesson too early.
        Play("tap Settings\nwait 10\ntap CloseSettings");
        session.Wait(lesson.seconds - 0.5f);
        Play("expect speed == 1\nexpect controls lacks " + lesson.control + "\nwait 1\nexpect speed == 0");
        Flail();
        Play("expect speed == 0\nexpect panels lacks SettingsPanel");

        FollowHand();
        EXPECT_TRUE(lesson.isRunning());
        EXPECT_FALSE(IsDimmed());
        // The second tap on the control comes after the lesson and must not raise the count again.
        Play("expect speed == 1\nexpect controls has Settings\ntap " + lesson.control);
        EXPECT_EQ(Data::BoosterTutorials(), ++taught);
    }
}

TEST_P(LaterLessons, ABoosterWithNoUsesLeftStillClosesItsLesson) {
    session.Set("BoosterTutorials", 1);
    // With no uses left the taught tap cannot spend one, yet the battle has to go on and the
    // lesson has to count.
    session.Set("CannonBoost", 0);
    Begin(13);
    StartBattle();
    FollowHand();
    Play("expect speed == 1\nexpect setting:BoosterTutorials == 2");
}

// The cell that the spotlight explains, and the StartIndex that the figure has once the hand has
// placed it. In level 15 the light is on {4, 2} while the figure starts at {4, 1}.
struct Placement {
    int level;
    Vec2i specialCell;
    Vec2i start;
};
const Placement Placements[] = {
    {10, {3, 5}, {3, 6}}, {15, {4, 2}, {4, 1}}, {20, {5, 10}, {5, 9}}, {30, {5, 4}, {6, 3}}, {40, {6, 5}, {1, 3}}};

TEST_P(LaterLessons, TheHandLeadsToAPlacementThatWinsTheFirstWave) {
    for (const Placement& lesson : Placements) {
        SCOPED_TRACE(lesson.level);
        Begin(lesson.level);
        ExpectSpotlightOnCell(lesson.specialCell);
        TapAnywhere();
        FollowHand();
        const Ref<Figure> figure = Director().figure;
        EXPECT_FALSE(IsHandShown());

        // Tries to shift the placed figure by one cell. It has to stay where the lesson put it
        // during the first wave.
        playtest::DropOn(session, *figure, lesson.start + Vec2i(1, 0));
        session.Wait(1);
        ASSERT_EQ(MyPath::GetFigures().at(0).StartIndex, lesson.start);

        // Leaving the battle phase alone could also mean a loss. Wave 2 shows that the first one
        // was won.
        Play("tap Battle\nuntil phase != battle\nexpect wave == 2\nwait 2");
        session.Tap(playtest::GrabPoint(*figure));
        EXPECT_EQ(figure->RotationAngle(), 90) << "It is an ordinary figure from the second wave on";
    }
}

TEST_P(LaterLessons, RerollsWaitUntilThePlacementIsMade) {
    session.Set("EnoughFigures", 1);
    session.Set("MoneyAmount", 1000.0f);
    for (const Placement& lesson : Placements) {
        SCOPED_TRACE(lesson.level);
        Begin(lesson.level);
        TapAnywhere();
        EXPECT_FALSE(AreRerollsShown()) << "A reroll would throw away the figure that the lesson asks for";
        FollowHand();
        // The reroll deals three new figures to the table but must leave the placed one on the
        // board.
        Play(R"(expect controls has Reroll
                expect controls has VideoReroll
                tap Reroll
                wait 1
                expect figures.count == 1
                expect table.count == 3)");
        EXPECT_EQ(MyPath::GetFigures().at(0).StartIndex, lesson.start);
    }
}

TEST_P(LaterLessons, NoCarelessMoveBreaksAPlacement) {
    for (const Placement& lesson : Placements) {
        SCOPED_TRACE(lesson.level);
        Begin(lesson.level);
        TapAnywhere();
        Play("expect controls lacks Settings");
        // Restarts in the middle of the lesson, which then has to open again with its text.
        GameManager::Instance->Restart();
        session.Wait(2);
        TapAnywhere();
        // Taken after the restart, so that it names the figure of the lesson now running.
        const Ref<Figure> figure = Director().figure;
        Play("expect controls lacks Reroll\nexpect controls lacks NewBlock\nexpect controls lacks NewCannon");
        Play("tap slot:0\ndrag slot:0 px:5,1900\nwait 1");
        EXPECT_TRUE(IsHandShown());

        // Holding the figure over the right place hides the hand, but that alone must not complete
        // the lesson, so the figure is carried back before the release.
        playtest::HoldOver(session, *figure, lesson.start);
        EXPECT_FALSE(IsHandShown());
        session.Move(playtest::GrabPoint(*figure));
        Play("release\nwait 1");
        PlaceAnywhere(session, "slot:0");
        // Guards the premise: had the figure landed on the right place by chance, the steps below
        // would test nothing.
        ASSERT_NE(MyPath::GetFigures().at(0).StartIndex, lesson.start);
        session.Tap(playtest::GrabPoint(*figure));
        Play("wait 1\nkey space\nexpect phase == preparation\nexpect controls lacks Battle");

        FollowHand();
        EXPECT_EQ(MyPath::GetFigures().at(0).StartIndex, lesson.start);
        Play("expect controls has Battle\nexpect controls has NewBlock\nexpect controls has Settings");
    }
}

TEST_P(LaterLessons, TheEntranceAndThePortalsAreShownOneTapAtATime) {
    const std::pair<int, std::vector<Vec2i>> lessons[] = {{50, {{10, 0}}}, {60, {{7, 2}, {2, 13}}}};
    for (const auto& [level, cells] : lessons) {
        SCOPED_TRACE(level);
        Begin(level);
        // Each tap moves the light on to the next cell, and the one after the last cell ends the
        // lesson.
        for (const Vec2i& cell : cells) {
            ExpectSpotlightOnCell(cell);
            Play("expect controls lacks Reroll\nexpect controls lacks Settings");
            TapAnywhere();
        }
        EXPECT_FALSE(IsDimmed());
        StartBattle();
    }
}

// With the empty prefix the tests are named after the width alone. A third width would need its
// own name here, because GoogleTest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(, LaterLessons, testing::Values(1080, 1440),
                         [](const auto& info) { return info.param == 1080 ? "Phone" : "Tablet"; });

}  // namespace
