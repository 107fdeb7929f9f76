// Asks a window to close as a window manager does: a WM_PROTOCOLS client message that carries WM_DELETE_WINDOW, sent
// to the client that made the window. Usage, under a display: close_window WINDOW_ID
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <X11/Xlib.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: close_window WINDOW_ID\n", stderr);
        return 2;
    }
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) {
        std::fputs("close_window: cannot open the display\n", stderr);
        return 1;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display.get(), window, False, NoEventMask, &event);
    // A window that is gone fails here, through Xlib's own report and status.
    XSync(display.get(), False);
    return 0;
}
