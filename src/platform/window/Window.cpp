/*
 * Starts SDL's video, opens a window with an OpenGL ES 3.0 context and draws the engine's frames
 * into it. The members are built in the order video, window, context, renderer, as each needs
 * those before it, and they are destroyed in reverse, so that the renderer goes while its context
 * still exists and SDL shuts down last.
 */
#include "platform/window/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "platform/gl/FrameRenderer.h"

namespace platform {
namespace {

using engine::Vec2i;

// SDL_GetError tells of the latest failure, so call this before another SDL call can replace the
// message.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

Vec2i PortraitThatFits() {
    // The rest is left to the title bar and the desktop's own panels.
    constexpr float share = 0.9f;
    // This size stays in use if SDL cannot tell the display's bounds.
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    // For 1920 by 1080 the height decides: 1080 / 16 * 0.9 is 60.75, cut to 60, which gives a
    // window of 540 by 960. The floor of 20 gives 180 by 320.
    const float unit = std::min(usable.w / 9.0f, usable.h / 16.0f) * share;
    return Vec2i(9, 16) * std::max(static_cast<int>(unit), 20);
}

void SetIcon(SDL_Window* window) {
    Bitmap icon = LoadSvg("icon.svg", {128, 128});
    // The surface borrows the bitmap's pixels without a copy, so the bitmap must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

SDL_Window* Open(const std::string& title, Vec2i size) {
    // SDL reads these attributes while it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // Frames are drawn elsewhere and only copied here.
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("cannot open a window with OpenGL ES 3.0");
    // A window asked for below 180 by 320 takes its own size as the minimum, so that the limit
    // does not enlarge it.
    SDL_SetWindowMinimumSize(window, std::min(size.x, 180), std::min(size.y, 320));
    return window;
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
#ifdef __LINUX__
    // Wayland cannot be running then, and looking for it prints a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");

    // Without a display SDL falls back on drivers that show nothing; those are only for who asks for them.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        // The destructor does not run when a constructor throws, so SDL is shut down by hand.
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Video::~Video() {
    // This ends all of SDL's subsystems, including the haptic one that SdlDevice uses, which is
    // why the device must go first.
    SDL_Quit();
}

Window::Window(const std::string& title, std::optional<Vec2i> size)
    : _window(Open(title, size.value_or(PortraitThatFits())), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) Fail("the graphics driver lacks OpenGL ES 3.0");
    // Acts on the current context, which SDL_GL_CreateContext has just made current.
    SDL_GL_SetSwapInterval(1);
    SetIcon(_window.get());
    _renderer = std::make_unique<FrameRenderer>(QualityForDriver());
}

// Defined where FrameRenderer is a complete type, as its unique_ptr needs one to delete it.
Window::~Window() = default;

engine::Vec2 Window::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

engine::Vec2 Window::PointSize() const {
    Vec2i size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    // At least 1 each way, even for an empty window, since WindowEvents::MoveTo divides by the
    // point size.
    return glm::max(size, 1);
}

void Window::Draw() {
    _renderer->Draw(engine::CollectDrawList());
    _renderer->Present();
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace platform
