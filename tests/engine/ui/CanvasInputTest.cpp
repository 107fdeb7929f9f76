/*
 * Feeds pointer events to canvases and checks what they hit and how buttons, toggles, sliders and
 * scroll views react. Events are queued and take effect in the next Step, so Press, Move and
 * Release each run one frame. The buttons from AddButton share one click counter, so a count of
 * zero means that none of them was clicked.
 */
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasInput.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/CanvasTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CanvasInputTest : public testing_support::CanvasTest {
protected:
    static std::vector<std::string> HitsAt(Vec2 point) {
        std::vector<std::string> names;
        for (const Ref<Object>& hit : canvas::Raycast(point)) names.push_back(hit->name);
        return names;
    }

    Button& AddButton(Object& parent, std::string name, Vec2 position = {}) {
        Button& button = AddImage(parent, std::move(name), position, {200, 100}).Add<Button>();
        button.OnClick.Add(&world, [this] { ++clicks; });
        return button;
    }

    void Press(Vec2 point) {
        input::QueuePress(point);
        Step();
    }
    void Move(Vec2 point) {
        input::QueueMove(point);
        Step();
    }
    void Release() {
        // The finger lifts where it last was, so the Move before this decides whether a button is
        // clicked.
        input::QueueRelease(input::PointerPosition());
        Step();
    }

    int clicks = 0;
};

TEST_F(CanvasInputTest, HitsComeTopmostFirst) {
    Object& panel = AddImage(canvas, "panel", {}, {400, 400});
    AddImage(panel, "raised", {}, {100, 100}).Add<Canvas>().sortingOrder = 5;
    AddImage(panel, "child", {}, {100, 100});
    AddImage(canvas, "later", {}, {100, 100});
    AddImage(canvas, "decoration", {}, {100, 100}).Get<Image>()->raycastTarget = false;
    AddImage(canvas, "inactive", {}, {100, 100}).SetActive(false);
    AddImage(canvas, "shrunk", {}, {100, 100}).SetLocalScale(0);
    // The nested canvas comes first because of its order of 5. Otherwise what is added later lies
    // on top, and a child lies above its parent.
    EXPECT_THAT(HitsAt(middle), ElementsAre("raised", "later", "child", "panel"));
    EXPECT_THAT(HitsAt(middle + Vec2(60, 0)), ElementsAre("panel"));

    panel.Add<CanvasGroup>().blocksRaycasts = false;
    // The group takes out the panel and its children, and a nested canvas does not escape it.
    EXPECT_THAT(HitsAt(middle), ElementsAre("later"));
}

TEST_F(CanvasInputTest, ACutOutCatchesTheFingerOnlyOutsideItsMask) {
    Object& hole = AddImage(canvas, "hole", {}, {100, 100});
    hole.Add<Mask>();
    hole.Get<Image>()->raycastTarget = false;
    AddImage(hole, "masked", {}, {900, 900});
    AddImage(hole, "dim", {}, {900, 900}).Get<Image>()->cutOut = true;
    EXPECT_THAT(HitsAt(middle), ElementsAre("masked"));
    // 60 is just past the mask's half width of 50. There the masked image is clipped away and the
    // cut-out one begins.
    EXPECT_THAT(HitsAt(middle + Vec2(60, 0)), ElementsAre("dim"));
}

TEST_F(CanvasInputTest, AWorldCanvasIsHitThroughTheCameraAndBelowTheScreen) {
    Camera& camera = Object::Create("Camera").Add<Camera>();
    camera.GetObject().SetPosition({0, 20, -14});
    camera.GetObject().SetLocalEuler({55, 0, 0});
    Object& ground = Object::Create("ground");
    ground.SetLocalEuler({90, 0, 0});
    ground.SetLocalScale(0.02f);
    ground.Add<Image>();
    Canvas& worldCanvas = ground.Add<Canvas>(CanvasSpace::World);
    worldCanvas.sortingOrder = 9;
    AddImage(canvas, "screen", {}, {2000, 2000});

    const Vec2 inside = camera.WorldToScreenPoint({0.9f, 0, 0.9f});
    EXPECT_THAT(HitsAt(inside), ElementsAre("screen"));
    worldCanvas.receivesPointer = true;
    // Order 9 does not lift the world canvas above the one on the screen.
    EXPECT_THAT(HitsAt(inside), ElementsAre("screen", "ground"));
    // The edge of the flat image lies between z 0.9 and 1.1, so this point passes it by.
    EXPECT_THAT(HitsAt(camera.WorldToScreenPoint({0.9f, 0, 1.1f})), ElementsAre("screen"));
}

TEST_F(CanvasInputTest, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    Button& button = AddButton(canvas, "button");
    AddImage(button.GetObject(), "icon", {}, {50, 50});
    const Vec2 outside = middle + Vec2(300, 0);

    Press(middle);
    EXPECT_TRUE(button.IsPressed());
    Move(outside);
    EXPECT_FALSE(button.IsPressed());
    Release();
    Press(outside);
    Move(middle);
    // A press that began elsewhere does not count, even if the finger ends on the button.
    Release();
    EXPECT_EQ(clicks, 0);

    Press(middle);
    Move(outside);
    // 80 is off the icon, where the press began, but within the button's half width of 100. Coming
    // back before the release restores the press.
    Move(middle + Vec2(80, 0));
    EXPECT_TRUE(button.IsPressed());
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPressed());

    Press(middle);
    // The button goes while it is held down, so the release that follows must not click.
    button.GetObject().Destroy();
    Step();
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasInputTest, ALockedButtonDoesNothingAndShieldsWhatIsBelow) {
    AddButton(canvas, "below");
    Object& holder = AddRect(canvas, "holder", {}, {});
    CanvasGroup& group = holder.Add<CanvasGroup>();
    Button& button = AddButton(holder, "button");
    const std::function<void(bool)> locks[] = {[&](bool free) { button.interactable = free; },
                                               [&](bool free) { button.SetEnabled(free); },
                                               [&](bool free) { group.interactable = free; }};
    for (const auto& setFree : locks) {
        setFree(false);
        Tap(middle);
        EXPECT_THAT(canvas::TappableButtons(), IsEmpty());
        // Undone before the next lock, so that each of the three is tried alone.
        setFree(true);
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(CanvasInputTest, TappableButtonsAreThoseAFingerReaches) {
    AddButton(canvas, "covered", {0, 50});
    AddButton(canvas, "half covered", {200, -50});
    // The left edge is at 800, well past the screen's half width of 540.
    AddButton(canvas, "off screen", {900, 0});
    AddImage(canvas, "cover", {}, {440, 400});

    const std::vector<TappableButton> buttons = canvas::TappableButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].name, "half covered");
    // The cover reaches to x 220 and the button from 100 to 300. Its centre at 200 is covered, so
    // the point has to come from the strip that is left.
    Tap(buttons[0].point);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasInputTest, ScrollingTakesThePressFromAButtonAndStopsAtTheEnd) {
    ScrollView& view = AddImage(canvas, "view", {}, {400, 400}).Add<ScrollView>();
    view.content = RectTransform::Of(AddRect(view.GetObject(), "content", {}, {800, 400}));
    AddButton(view.content->GetObject(), "button");

    Press(middle);
    Move(middle + Vec2(-100, 30));
    // The content is 800 wide in a view of 400 but just as high as the view, so it has room
    // sideways and none upwards.
    EXPECT_THAT(view.content->AnchoredPosition(), testing_support::IsAt(-100, 0));
    Release();
    RunFor(2);
    EXPECT_EQ(clicks, 0);
    // The content glides on after the release and stops exactly at the end.
    EXPECT_FLOAT_EQ(view.NormalizedPosition().x, 1);
}

TEST_F(CanvasInputTest, TogglesAndSlidersFollowTheFinger) {
    Toggle& toggle = AddImage(canvas, "toggle", {0, 300}, {100, 100}).Add<Toggle>();
    Slider& slider = AddImage(canvas, "slider", {}, {400, 100}).Add<Slider>();
    Tap(middle + Vec2(0, 300));
    EXPECT_TRUE(toggle.IsOn());
    Press(middle + Vec2(-100, 0));
    // The slider runs from -200 to 200, so -100 gives 100 / 400.
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    Move(middle + Vec2(500, 300));
    // Once pressed, the slider follows the finger outside its own rectangle, and the value is
    // clamped.
    EXPECT_FLOAT_EQ(slider.Value(), 1);
}

}  // namespace
}  // namespace engine
