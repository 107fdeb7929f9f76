/*
 * Breaks a settled game on purpose and expects FindDisorder and Finisher to notice. Both tests
 * rely on SetUp leaving one figure on the grid, a filled slot and a game at rest.
 */
#include "game/figures/Figure.h"
#include "game/paths/MyPath.h"
#include "game/table/TableSensor.h"
#include "game/ui/GamePlayPanelUI.h"
#include "playtest/Disorder.h"
#include "playtest/Finisher.h"
#include "support/Finger.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A clean run of the monkey means something only if its checks can fail.
class MonkeyTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        StartLevel(5);
        session.Wait(2);
        testing_support::PlaceAnywhere(session, "slot:0");
        finisher.Settle();
    }

    playtest::Finisher finisher{session, 1};
};

TEST_F(MonkeyTest, NoticesFiguresThatAreOutOfPlace) {
    ASSERT_THAT(playtest::FindDisorder(), testing::IsEmpty());

    const Ref<Figure> placed = MyPath::GetFigures().at(0).Figure;
    // Moves only the object; the grid still holds the old position, and that mismatch is what must
    // be found.
    placed->GetObject().SetPosition(placed->GetFigurePosition() + Right);
    EXPECT_THAT(playtest::FindDisorder(), ElementsAre(HasSubstr("away from its cell")));

    // Off the grid, the figure is no longer away from its cell but without any place. Flipping the
    // coin flag directly leaves the badge showing the old value.
    placed->RemoveFromPath();
    playtest::FilledSlots().at(0)->GetFigure()->IsWithCoin ^= true;
    EXPECT_THAT(playtest::FindDisorder(), ElementsAre(HasSubstr("coin badge"), HasSubstr("belongs nowhere")));
}

TEST_F(MonkeyTest, NoticesABattleButtonThatStaysLocked) {
    GamePlayPanelUI::Instance->CantHandleBattleBtnOff();
    GamePlayPanelUI::Instance->BattleBtnOffState(false);
    EXPECT_FALSE(finisher.Finish());

    // Handling has to be allowed again before the update, or the button would stay locked.
    GamePlayPanelUI::Instance->CanHandleBattleBtnOff();
    GamePlayPanelUI::Instance->UpdateButtonsState();
    EXPECT_TRUE(finisher.Finish());
}

}  // namespace
}  // namespace game
