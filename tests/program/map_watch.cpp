// Prints "mapped" each time a top-level window is shown on the display, until killed. On a
// test's own display only the game makes windows, so this tells whether it ever opened one,
// however briefly. Prints "ready" once it is listening.
#include <X11/Xlib.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) {
            std::printf("mapped\n");
            std::fflush(stdout);
        }
    }
}
