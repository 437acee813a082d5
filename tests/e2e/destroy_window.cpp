// Destroys an X window from a client of its own, as another program on the
// desktop might: unlike xdotool's windowkill, which cuts the owner's whole
// connection, the owner lives on and meets the loss at its next request.
//
//   tinsel-destroy-window WINDOW_ID
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: tinsel-destroy-window WINDOW_ID\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("tinsel-destroy-window: no display\n", stderr);
        return 1;
    }
    XDestroyWindow(display, static_cast<Window>(std::strtoul(argv[1], nullptr, 0)));
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
