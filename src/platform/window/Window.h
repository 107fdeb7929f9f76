#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Math.h"

struct SDL_Window;

namespace platform {

class FrameRenderer;

/// The game's resizable window, and the drawing of the current world into it. There is one at most.
class Window {
public:
    /// Without a size it is the largest portrait window that suits the display. Throws `std::runtime_error`, with a
    /// line for the player, when there is no display or no OpenGL ES 3.
    Window(const std::string& title, std::optional<engine::Vec2i> size);
    ~Window();

    /// In pixels.
    engine::Vec2 PixelSize() const;
    /// In the units of mouse events, which are larger than pixels on a high-density screen.
    engine::Vec2 PointSize() const;
    void Draw();

private:
    struct Video {
        Video();
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<FrameRenderer> _renderer;
};

}  // namespace platform
