// Starts a program and reports how long it took to show its first window: prints
// "<pid> <milliseconds>" once a top-level window is mapped on the display, then leaves the
// program running and ends. On a display of its own only the started program makes
// windows. The program's own output goes to standard error. Exits 1 when no window showed within the time limit (the program is killed).
// Usage: velmora-launch-mapped <seconds> <program> [arguments...]
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Steady = std::chrono::steady_clock;

// Waits for the next MapNotify until `deadline`; false when none came in time.
bool waitForMap(Display* display, Steady::time_point deadline) {
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now());
        if (left.count() <= 0) return false;
        poll(&connection, 1, static_cast<int>(left.count()));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: velmora-launch-mapped <seconds> <program> [arguments...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Steady::now();
    const pid_t child = fork();
    if (child < 0) return 2;
    if (child == 0) {
        close(ConnectionNumber(display));
        dup2(STDERR_FILENO, STDOUT_FILENO);  // our own output is the one result line
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }
    if (!waitForMap(display, start + std::chrono::seconds(std::atoi(argv[1])))) {
        kill(child, SIGKILL);
        std::fprintf(stderr, "%s showed no window\n", argv[2]);
        return 1;
    }
    const auto ms = std::chrono::duration_cast<std::chrono::microseconds>(Steady::now() - start);
    std::printf("%d %.1f\n", static_cast<int>(child), static_cast<double>(ms.count()) / 1000.0);
    return 0;
}
