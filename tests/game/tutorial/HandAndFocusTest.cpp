/*
 * Checks the parts that the lessons share: the moving hand, the dimmed screen with its hole, and
 * the text screens that a touch closes. The tests call the TutorialManager directly on a fixture
 * board and sample the result at chosen moments.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialWidgets.h"
#include "services/tutorial/FadeFocus.h"
#include "support/BoardTest.h"

namespace {

using namespace game;

class HandAndFocus : public testing_support::BoardTest {
protected:
    void SetUp() override { StartOn(Fixture("portal_wall")); }
    static TutorialManager& Director() { return *TutorialManager::Instance; }
};

TEST_F(HandAndFocus, AStoppedHandNeverAppearsAndARestartedOneFollowsOnlyItsNewStroke) {
    TutorialManager& director = Director();
    Object& hand = director.hand->GetObject();
    director.OpenTutorialPanel();
    director.StartHandAnimation();
    session.Wait(0.2f);
    // This comes 0.2 s after the start, and the hand must still be hidden a second later, so
    // stopping also has to cancel a start that is under way.
    director.StopHandAnimation();
    session.Wait(1);
    EXPECT_FALSE(hand.IsActiveSelf());

    director.endPoint = {900, 900, 0};
    director.StartHandLoop();
    session.Wait(1);
    director.startPoint = {100, 100, 0};
    director.endPoint = {100, 700, 0};
    director.StartHandLoop();
    // A stroke repeats about every 2.3 s. The samples fall at 0.25 s (start), 1.95 s (end), 2.55 s
    // (start) and 4.25 s (end), so leftovers of the first loop towards {900, 900} would show as a
    // wrong place.
    session.Wait(0.25f);
    for (int stroke = 0; stroke < 2; ++stroke) {
        EXPECT_LT(Distance(hand.Position(), director.startPoint), 1);
        session.Wait(1.7f);
        EXPECT_LT(Distance(hand.Position(), director.endPoint), 1);
        session.Wait(0.6f);
    }
}

TEST_F(HandAndFocus, TheHoleMeetsATargetThatMovedAndAloneLetsTheFingerThrough) {
    const Ref<Image> aim = Director()._aimImages.at(cues::Mine.aim);
    const Vec2 settings = playtest::TargetPoint("Settings");
    Director().DimAround(cues::Mine.aim);
    session.Wait(0.2f);
    // The target moves onto Settings after the dimming has begun, so the hole has to follow it.
    aim->GetObject().SetPosition(Vec3(settings, 0));
    Play("wait 1\nexpect controls has Settings\nexpect controls lacks Reroll");
    EXPECT_EQ(FadeFocus::Instance->_focuser->GetRect().Size(), aim->GetRect().Size());
}

TEST_F(HandAndFocus, AScreenIgnoresAnEarlyTouchAndCanActOnTouchDown) {
    Director().Level36GateTutorial();
    Director().tutorial4Texts.at(cues::Gate.text)->Find("Continue")->Add<TutorialButtonClick>();
    Play("tap px:500,500");
    EXPECT_TRUE(Director().tutorialPanel->IsActiveSelf());
    // A press without a release, so the screen must close on touch down.
    Play("wait 0.5\npress px:500,500");
    EXPECT_FALSE(Director().tutorialPanel->IsActiveSelf());
}

}  // namespace
