/*
 * Builds popup windows on a canvas, drives them by calls and taps, and checks what they report and
 * how they look as time passes. The fixture's popup has a button in its middle that closes it, and
 * `Listen` writes the four window events into `events` in the order they fire. Time moves only
 * when a test calls `Step`, `RunFor` or `Tap`, so what is checked straight after a call has
 * happened within that call.
 */
#include "content/ui/Popup.h"
#include "services/bridge/EventsProxy.h"
#include "services/time/TimeManager.h"
#include "support/CanvasTest.h"

namespace content {
namespace {

using testing::ElementsAre;

class WindowTest : public testing_support::CanvasTest {
protected:
    template <class WindowType>
    ui::PopupParts MakePopup() {
        const ui::PopupParts popup = ui::Popup<WindowType>(canvas, "Popup", {800, 600}, "Title");
        // The button is centred on the canvas, so `Tap(middle)` presses it and the click asks the
        // window to close.
        popup.AddButton("Ok", ui::At(ui::Center, {}, {300, 150}), "OK")
            .button.OnClick.Add(&popup.window, &Window::CloseWindow);
        Listen(popup.window);
        return popup;
    }

    void Listen(Window& window) {
        window.WindowOpening.Add(&world, [this] { events.emplace_back("opening"); });
        window.WindowOpenEnd.Add(&world, [this] { events.emplace_back("open"); });
        window.WindowClosing.Add(&world, [this] { events.emplace_back("closing"); });
        window.WindowCloseEnd.Add(&world, [this] { events.emplace_back("closed"); });
    }

    // Comparing the whole list also catches an event that comes twice or should not have come.
    std::vector<std::string> events;
};

TEST_F(WindowTest, AFadingWindowIgnoresTheFingerAndRequestsWhileItAnimates) {
    const ui::PopupParts popup = MakePopup<GeneralWindow>();
    // Closing a window that has not opened leaves no "closing" in the list below.
    popup.window.CloseWindow();
    popup.window.OpenWindow();
    Tap(middle);
    popup.window.OpenWindow();
    popup.window.CloseWindow();
    popup.window.ForceClose();
    RunFor(0.4f);
    // The fade still runs after 0.4 s and the two steps of the tap, so the tap and the three
    // requests have left no event.
    EXPECT_THAT(events, ElementsAre("opening"));

    RunFor(0.1f);
    EXPECT_EQ(popup.window.group->alpha, 1);
    Tap(middle);
    popup.window.OpenWindow();
    // `Opened` turns false as soon as closing starts, while the panel stays active until the fade
    // is over. The request to open made during that fade is dropped, as the list below has no
    // second "opening".
    EXPECT_FALSE(popup.window.Opened);
    EXPECT_TRUE(popup.panel.IsActiveSelf());
    RunFor(0.55f);
    EXPECT_THAT(events, ElementsAre("opening", "open", "closing", "closed"));
    EXPECT_FALSE(popup.panel.IsActiveSelf() || popup.window.background->IsActiveSelf());
}

TEST_F(WindowTest, APlainWindowGrowsAndThenClosesWithinTheCall) {
    Object& root = canvas.AddChild("Window");
    root.SetActive(false);
    Window& window = root.Add<Window>();
    // One object is both panel and background, so the scale and the active flag of `root` tell of
    // both.
    window.windowPanel = window.background = root;
    window.group = root.Add<CanvasGroup>();
    Listen(window);

    window.OpenWindow();
    EXPECT_EQ(root.LocalScale(), Vec3(0.5f));
    RunFor(0.55f);
    EXPECT_EQ(root.LocalScale(), Vec3(1));
    window.CloseWindow();
    // No step runs after `CloseWindow`, so "closing" and "closed" both came from within it.
    EXPECT_THAT(events, ElementsAre("opening", "open", "closing", "closed"));
    EXPECT_FALSE(root.IsActiveSelf());
}

TEST_F(WindowTest, TheBubbleOvershootsAndSettles) {
    const ui::PopupParts popup = MakePopup<SettingsWindow>();
    popup.window.OpenWindow();
    EXPECT_EQ(popup.panel.LocalScale().x, 0.75f);
    // The times add up: the scale is 1.05 at 0.1 s, 0.975 at 0.3 s and 1 at 0.4 s.
    for (const auto& [seconds, scale] : {std::pair{0.1f, 1.05f}, {0.2f, 0.975f}, {0.1f, 1}}) {
        RunFor(seconds);
        EXPECT_NEAR(popup.panel.LocalScale().x, scale, 0.005f);
    }
    EXPECT_THAT(events, ElementsAre("opening", "open"));
}

TEST_F(WindowTest, AnInstantWindowReportsAFrameLater) {
    const ui::PopupParts popup = MakePopup<CostumeWindow>();
    popup.window.OpenWindow();
    EXPECT_TRUE(popup.panel.IsActiveSelf());
    EXPECT_THAT(events, ElementsAre("opening"));
    Step(2);
    popup.window.CloseWindow();
    EXPECT_FALSE(popup.panel.IsActiveSelf());
    // The panel is hidden within the call, but "closed" has yet to come and needs the steps below.
    EXPECT_THAT(events, ElementsAre("opening", "open", "closing"));
    Step(2);
    EXPECT_EQ(events.back(), "closed");
}

TEST_F(WindowTest, ForcingSkipsTheAnimationsAndTheirEvents) {
    const ui::PopupParts popup = MakePopup<GeneralWindow>();
    popup.window.ForceOpen();
    EXPECT_TRUE(popup.window.Opened && popup.panel.IsActiveSelf());
    popup.window.ForceClose();
    EXPECT_FALSE(popup.window.Opened || popup.panel.IsActiveSelf());
    // A second is longer than the fades, so a late "open" or "closed" would show up in the list.
    RunFor(1);
    EXPECT_THAT(events, ElementsAre("opening", "closing"));
}

TEST_F(WindowTest, AWindowThatStopsTheEngineClockCanStillBeClosed) {
    const ui::PopupParts popup = MakePopup<GeneralWindow>();
    popup.window.SlowTime = true;
    popup.window.UseTimeManager = false;
    popup.window.OpenWindow();
    RunFor(0.55f);
    EXPECT_EQ(Time::Scale(), 0);
    Tap(middle);
    // The tap takes two steps, too few for the fade to end, so the clock runs again once closing
    // starts.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(WindowTest, ASlowWindowPausesTheGameClockUntilClosingStarts) {
    // The plus turns the lambda into a plain function pointer.
    const auto ignore = +[] {};
    EventsProxy::CreateProxyFrom(
        {.methods = {{"FireOnGamePause", ignore}, {"FireOnGameResume", ignore}, {"FireOnGameSpeedChange", ignore}}});
    TimeManager::Initialize();
    const ui::PopupParts popup = MakePopup<GeneralWindow>();
    popup.window.SlowTime = true;
    popup.window.OpenWindow();
    RunFor(0.55f);
    // With `UseTimeManager` left as it is, the pause is read from `TimeManager` and not from the
    // engine's `Time::Scale`.
    EXPECT_EQ(TimeManager::Time(), 0);
    Tap(middle);
    EXPECT_EQ(TimeManager::Time(), 1);
}

}  // namespace
}  // namespace content
