#include "platform/window/WindowEvents.h"

#include <utility>

#include <SDL.h>

#include "engine/input/Input.h"

namespace platform {
namespace {

using namespace engine;

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_AC_BACK: return Key::Escape;
        default: return ParseKey(SDL_GetKeyName(code));
    }
}

}  // namespace

void WindowEvents::Pump(Vec2 pointSize, Vec2 pixelSize) {
    _pointSize = pointSize;
    _pixelSize = pixelSize;
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || _fingerDown) break;
            MoveTo(event.button.x, event.button.y);
            _fingerDown = true;
            input::QueuePress(_finger);
            break;
        case SDL_MOUSEMOTION:
            if (!_fingerDown) break;
            MoveTo(event.motion.x, event.motion.y);
            input::QueueMove(_finger);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            MoveTo(event.button.x, event.button.y);
            Lift();
            break;
        case SDL_KEYDOWN:
            if (const auto key = KeyOf(event.key.keysym.sym); key && !event.key.repeat) input::QueueKey(*key);
            break;
        case SDL_WINDOWEVENT: HandleWindowChange(event.window.event); break;
        case SDL_APP_WILLENTERBACKGROUND: HandleWindowChange(SDL_WINDOWEVENT_HIDDEN); break;
        case SDL_APP_DIDENTERFOREGROUND: HandleWindowChange(SDL_WINDOWEVENT_SHOWN); break;
        case SDL_APP_TERMINATING:
        case SDL_QUIT: _wantsToQuit = true; break;  // Also for SIGINT and SIGTERM.
    }
}

void WindowEvents::HandleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: _inBackground = true; [[fallthrough]];
        case SDL_WINDOWEVENT_FOCUS_LOST: Lift(); break;  // The release would go to another window.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: _inBackground = false; break;
        // The game has one window, so its close is the quit. SDL adds a quit of its own only for its last window,
        // and not at all when SDL_QUIT_ON_LAST_WINDOW_CLOSE=0 is in the environment, as it may be for another program.
        case SDL_WINDOWEVENT_CLOSE: _wantsToQuit = true; break;
    }
}

void WindowEvents::MoveTo(int x, int y) {
    _finger = Vec2(x + 0.5f, _pointSize.y - y - 0.5f) * _pixelSize / _pointSize;
}

void WindowEvents::Lift() {
    if (std::exchange(_fingerDown, false)) input::QueueRelease(_finger);
}

}  // namespace platform
