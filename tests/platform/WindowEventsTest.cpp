/*
 * Pushes hand-made SDL events through WindowEvents and checks the engine's input state and the
 * background and quit flags. Send queues one event, pumps it and steps the engine, so the
 * expectations after it read the state which that step left. The quit test takes no step and reads
 * the flag straight after the pump.
 */
#include <SDL.h>

#include "engine/input/Input.h"
#include "platform/window/WindowEvents.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

using namespace engine;

/// A window of 100 x 200 points on a screen of double density.
class WindowEventsTest : public testing_support::EngineTest {
protected:
    WindowEventsTest() { SDL_InitSubSystem(SDL_INIT_EVENTS); }
    // SDL_Quit shuts down every subsystem, whatever its count, so no queued event reaches the next
    // test.
    ~WindowEventsTest() override { SDL_Quit(); }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        events.Pump({100, 200}, {200, 400});
        Step();
    }

    WindowEvents events;
};

TEST_F(WindowEventsTest, TheLeftButtonIsTheFingerAndGoingToTheBackgroundLiftsIt) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    EXPECT_FALSE(input::PointerHeld());
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}});
    EXPECT_TRUE(input::PointerPressed());
    // (10 + 0.5) * 2 = 21 and 400 - (20 + 0.5) * 2 = 359: the middle of the point, in pixels from
    // the bottom.
    EXPECT_EQ(input::PointerPosition(), Vec2(21, 359));

    // No button-up is sent, so the release has to come from minimising.
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(input::PointerReleased());
    EXPECT_TRUE(events.IsInBackground());
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_FALSE(events.IsInBackground());
}

TEST_F(WindowEventsTest, KeysArriveOnceUnderTheEnginesNames) {
    const std::pair<SDL_Keycode, Key> keys[] = {{SDLK_r, Key::R},           {SDLK_7, Key::Digit7},
                                                {SDLK_RETURN, Key::Enter},  {SDLK_LEFT, Key::LeftArrow},
                                                {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}};
    for (const auto& [code, key] : keys) {
        // No key-up is sent either, so AC_BACK must count as a new press though Escape went down
        // in the row before.
        for (const Uint8 repeat : {0, 1}) {
            Send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}});
            EXPECT_EQ(input::KeyPressed(key), !repeat) << code;
        }
    }
}

TEST_F(WindowEventsTest, TheWindowsCloseEndsTheGameAsAQuitDoes) {
    const auto quits = [](SDL_Event event) {
        // A new object for each event keeps an earlier quit from carrying over to the HIDDEN case.
        WindowEvents fresh;
        SDL_PushEvent(&event);
        fresh.Pump({100, 200}, {200, 400});
        return fresh.WantsToQuit();
    };
    EXPECT_TRUE(quits({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_CLOSE}}));
    EXPECT_TRUE(quits({.type = SDL_QUIT}));
    EXPECT_TRUE(quits({.type = SDL_APP_TERMINATING}));
    EXPECT_FALSE(quits({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_HIDDEN}}));
}

}  // namespace
}  // namespace platform
