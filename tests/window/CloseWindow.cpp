// Asks a window to close as a window manager does: a WM_PROTOCOLS client message that carries WM_DELETE_WINDOW, sent
// to the client that made the window. Usage, under a display: close_window WINDOW_ID
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <X11/Xlib.h>

int main(int argc, char** argv) {
    char* end = nullptr;
    const Window window = argc == 2 ? std::strtoul(argv[1], &end, 0) : 0;
    if (window == 0 || *end != '\0') {
        std::fputs("Usage: close_window WINDOW_ID\n", stderr);
        return 2;
    }
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) {
        std::fputs("close_window: cannot open the display\n", stderr);
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display.get(), window, False, NoEventMask, &event);
    // A window that is gone fails here, through Xlib's own report and status.
    XSync(display.get(), False);
    return sent ? 0 : 1;
}
