// Samples screen pixels again and again, fast enough to catch a frame of a short effect
// that a full screenshot would miss. Prints one line per round: the milliseconds since the
// start, then "R G B" of each point, all on one line.
// Usage: screen_probe DURATION_MS X Y [X Y ...]   (screen coordinates)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s DURATION_MS X Y [X Y ...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    const auto duration = std::chrono::milliseconds(std::atol(argv[1]));
    std::vector<int> points;
    for (int i = 2; i < argc; ++i) points.push_back(std::atoi(argv[i]));

    const auto start = std::chrono::steady_clock::now();
    for (auto now = start; now - start < duration; now = std::chrono::steady_clock::now()) {
        std::printf("%ld", static_cast<long>(
                               std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count()));
        for (size_t p = 0; p + 1 < points.size(); p += 2) {
            XImage* image = XGetImage(display, root, points[p], points[p + 1], 1, 1, AllPlanes, ZPixmap);
            const unsigned long pixel = image ? XGetPixel(image, 0, 0) : 0;
            if (image) XDestroyImage(image);
            std::printf(" %lu %lu %lu", (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        }
        std::printf("\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    XCloseDisplay(display);
    return 0;
}
