/*
 * Checks how anchors place rectangles and in which order layout groups are rebuilt. Placement runs
 * from the screen size through the canvas scale to the anchored positions, and back again when an
 * object is moved. Recorder notes its own passes in a list, and LayoutPassTest nests two recorders
 * so that their order can be read off.
 */
#include "engine/ui/LayoutElement.h"
#include "support/CanvasTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing_support::IsAt;
using LayoutTest = testing_support::CanvasTest;

TEST_F(LayoutTest, AnchoredRectanglesFollowTheScreen) {
    RectTransform& bar = RectTransform::Of(canvas.AddChild("Bar"));
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({-80, 200});
    RectTransform& corner = RectTransform::Of(bar.GetObject().AddChild("Corner"));
    corner.SetAnchors({1, 0}, {1, 0});
    corner.SetAnchoredPosition({-10, 20});
    // The bar is 1080 - 80 = 1000 wide, so it ends at x 1040, and its lower edge is at 1920 - 200
    // = 1720. The offset {-10, 20} is added to that.
    EXPECT_THAT(corner.GetObject().Position(), IsAt(1030, 1740));

    // A small tablet: the height fits, and the canvas gets wider.
    bar.GetObject().SetActive(false);
    screen::SetSize({720, 960});
    Step();
    // The scale is 960 / 1920 = 0.5, so the canvas is 720 / 0.5 = 1440 wide and the bar 80 less.
    // The corner lies at (1440 - 40 - 10) * 0.5 = 695, although the bar is inactive.
    EXPECT_THAT(bar.Size(), IsAt(1360, 200));
    EXPECT_THAT(corner.GetObject().Position(), IsAt(695, 870));
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-10, 20));
}

TEST_F(LayoutTest, MovingTheObjectMovesTheAnchoredPosition) {
    RectTransform& rect = RectTransform::Of(canvas.AddChild("Rect"));
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition({0.1f, 0.3f});
    // Compared exactly: the value must come back as it was set, without rounding by way of the
    // position.
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0.1f, 0.3f));

    rect.GetObject().SetPosition({100, 200, 0});
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(100, 200));
    screen::SetSize({2000, 1920});
    Step();
    EXPECT_THAT(rect.GetObject().Position(), IsAt(100, 200));
}

TEST_F(LayoutTest, ANewParentKeepsEitherThePlaceOrTheAnchoredPosition) {
    Object& panel = AddRect(canvas, "Panel", {0, 100}, {200, 200});
    RectTransform& rect = RectTransform::Of(canvas.AddChild("Rect"));
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition({10, 10});

    rect.GetObject().SetParent(panel, false);
    // The panel's centre is {540, 1060}, so its lower left corner is {440, 960}. With false the
    // offset of 10 holds and the object moves.
    EXPECT_THAT(rect.GetObject().Position(), IsAt(450, 970));
    rect.GetObject().SetParent(canvas);
    // By default the place holds, and the offset changes instead.
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(450, 970));
}

/// Writes down the passes that it takes part in.
class Recorder : public LayoutElement, public ILayoutGroup {
public:
    explicit Recorder(std::vector<std::string>& calls) : _calls(calls) {}

    void CalculateLayoutInputHorizontal() override { Note("input x"); }
    void CalculateLayoutInputVertical() override { Note("input y"); }
    void SetLayoutHorizontal() override { Note("set x"); }
    // A forced rebuild runs outside the regular one, and the note tells the two apart.
    void SetLayoutVertical() override { Note(layout::IsRebuilding() ? "set y" : "forced y"); }
    float MinWidth() const override { return 70; }
    float PreferredWidth() const override { return 90; }
    int LayoutPriority() const override { return 0; }

private:
    void Note(const std::string& pass) { _calls.push_back(GetObject().name + " " + pass); }

    std::vector<std::string>& _calls;
};

class LayoutPassTest : public LayoutTest {
protected:
    LayoutPassTest() {
        outer.Add<Recorder>(calls);
        inner.Add<Recorder>(calls);
        Step();
        // Leaves out the passes that setting up the objects caused.
        calls.clear();
    }

    std::vector<std::string> calls;
    // The order of these members matters: each object is the parent of the next.
    Object& outer = AddRect(canvas, "outer", {}, {500, 500});
    Object& inner = AddRect(outer, "inner", {}, {200, 200});
    Object& leaf = AddRect(inner, "leaf", {}, {50, 50});
};

TEST_F(LayoutPassTest, MarksRebuildTheOutermostGroupOnce) {
    leaf.SetActive(false);
    layout::MarkForRebuild(RectTransform::Of(inner));
    EXPECT_TRUE(calls.empty());
    Step(2);
    // Inputs go from the child up and sizes from the parent down, with x finished before y starts.
    // The second frame adds no further run.
    EXPECT_THAT(calls, ElementsAre("inner input x", "outer input x", "outer set x", "inner set x", "inner input y",
                                   "outer input y", "outer set y", "inner set y"));
}

TEST_F(LayoutPassTest, AForcedRebuildRunsAtOnceAndSkipsDisabledGroups) {
    inner.Get<Recorder>()->SetEnabled(false);
    layout::ForceRebuild(RectTransform::Of(outer));
    EXPECT_THAT(calls, ElementsAre("outer input x", "outer set x", "outer input y", "outer forced y"));

    calls.clear();
    outer.Destroy();
    Step(2);
    // Destroy does not take the outer object away at once: its four passes still run, one time.
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(LayoutPassTest, TheHighestPriorityWithAnOpinionGivesTheSize) {
    inner.Add<LayoutElement>().SetPreferredSize({40, 30});
    const RectTransform& rect = RectTransform::Of(inner);
    // The added element has no opinion on the minimum, so the recorder's answer counts.
    EXPECT_EQ(layout::MinSize(rect, 0), 70);
    // The added element's 40 outranks the recorder's 90, but the minimum of 70 lifts it.
    EXPECT_EQ(layout::PreferredSize(rect, 0), 70);
    EXPECT_EQ(layout::PreferredSize(rect, 1), 30);
    EXPECT_EQ(layout::FlexibleSize(rect, 0), 0);
}

}  // namespace
}  // namespace engine
