/*
 * Checks where the layout groups put their children and how the children travel there. Each test
 * builds one group with MakeGroup, changes its settings, lets the engine run and reads anchored
 * positions through children. That list stays in creation order, so an index names the same child
 * even after the arrangement is reversed.
 */
#include "game/table/layout/SGridLayoutGroup.h"
#include "game/table/layout/SHorizontalOrVerticalLayoutGroup.h"
#include "game/table/layout/SmoothMoveInfo.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class SLayoutGroupTest : public testing_support::EngineTest {
protected:
    /// 240 by 240, with children of 100 by 100.
    template <class Group>
    Group& MakeGroup(int childCount) {
        Object& root = Object::Create("Group");
        RectTransform::Of(root).SetSizeDelta({240, 240});
        for (int i = 0; i < childCount; ++i) children.emplace_back(RectTransform::Of(root.AddChild("Child")));
        auto& group = root.Add<Group>();
        group.Animate = false;
        return group;
    }

    Vec2 PlaceOf(int child) const { return children.at(child)->AnchoredPosition(); }

    std::vector<Ref<RectTransform>> children;
};

TEST_F(SLayoutGroupTest, ALineSharesItsRoomAndCapsItsChildren) {
    auto& group = MakeGroup<SHorizontalLayoutGroup>(3);
    group.MaxItemSizeX = 50;
    group.SetReverseArrangement(true);
    Step();
    // Reversed, child 2 comes first. Its share is 240 / 3 = 80, centred at 40, and the cap narrows
    // the child without moving that centre.
    EXPECT_EQ(PlaceOf(2), Vec2(40, -120));
    EXPECT_EQ(children[2]->SizeDelta(), Vec2(50, 240));

    children[1]->GetObject().SetActive(false);
    group.SetPadding({.left = 20});
    group.SetSpacing(20);
    Step();
    // The inactive child takes no share: (240 - 20 - 20) / 2 = 100, so the centres are 20 + 50 =
    // 70 and 70 + 100 + 20 = 190.
    EXPECT_EQ(PlaceOf(2).x, 70);
    EXPECT_EQ(PlaceOf(0).x, 190);
}

TEST_F(SLayoutGroupTest, AColumnWithoutTweensStepsTowardsItsPlacesWithEachPass) {
    auto& group = MakeGroup<SVerticalLayoutGroup>(2);
    Step();
    EXPECT_EQ(PlaceOf(0), Vec2(120, -60));

    group.Animate = true;
    group.UseTweens = false;
    group.MoveLerpSpeed = 100 / Time::Step;
    group.SetReverseArrangement(true);
    RunFor(0.5f);
    // One pass covers 100 units, from -60 to -160. Time alone brings no second pass; SetDirty
    // does, and it stops at -180.
    EXPECT_NEAR(PlaceOf(0).y, -160, 0.01f);
    group.SetDirty();
    Step();
    EXPECT_EQ(PlaceOf(0), Vec2(120, -180));
}

TEST_F(SLayoutGroupTest, AGridFillsFromItsCorner) {
    auto& grid = MakeGroup<SGridLayoutGroup>(5);
    Step();
    EXPECT_EQ(PlaceOf(1), Vec2(150, -50));
    EXPECT_EQ(grid.PreferredHeight(), 300);

    grid.SetConstraint(SGridLayoutGroup::Constraint::FixedRowCount);
    grid.SetStartAxis(SGridLayoutGroup::Axis::Vertical);
    grid.SetStartCorner(SGridLayoutGroup::Corner::LowerRight);
    Step();
    // Two rows need three columns, 300 wide. Children 0 and 1 fill the one at 250 upwards, and
    // child 4 starts the one at 50.
    EXPECT_EQ(PlaceOf(0), Vec2(250, -150));
    EXPECT_EQ(PlaceOf(4), Vec2(50, -150));
}

TEST_F(SLayoutGroupTest, AMoveGoesOnForTheSameTargetAndCompletesOnlyWhenNearlyThere) {
    auto& group = MakeGroup<SHorizontalLayoutGroup>(2);
    Step();
    group.Animate = true;
    auto& info = children[0]->GetObject().Add<SmoothMoveInfo>();
    int completions = 0;
    info.OnComplete.Add(&info, [&] { ++completions; });
    const auto turnRound = [&](float seconds) {
        group.SetReverseArrangement(!group.ReverseArrangement());
        RunFor(seconds);
    };

    turnRound(0.25f);
    group.ForceUpdate();
    RunFor(0.25f);
    // Halfway from 60 to 180: ForceUpdate did not restart the move.
    EXPECT_NEAR(PlaceOf(0).x, 120, 3);
    turnRound(0.95f);
    EXPECT_EQ(completions, 0);
    turnRound(0.02f);
    // The latest move has barely begun, so this completion belongs to the one replaced after 0.95
    // s.
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace game
