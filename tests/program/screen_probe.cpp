// Samples screen pixels again and again, fast enough to catch a frame of a short effect
// that a full screenshot would miss. Each round reads the rectangle around all the points
// in one capture (through shared memory, so that even the whole board is read in a few
// milliseconds), so the points of one line always come from the same frame. Prints one
// line per round: the milliseconds since the start, then "R G B" of each point. A duration
// of 0 takes one round: the pixels as the screen shows them now.
// Usage: screen_probe DURATION_MS X Y [X Y ...]   (screen coordinates)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

struct Point {
    int x;
    int y;
};

// The rectangle around all the points, read again and again into one shared image.
class Capture {
public:
    Capture(Display* display, const std::vector<Point>& points) : display_(display) {
        left_ = right_ = points[0].x;
        top_ = bottom_ = points[0].y;
        for (const Point& p : points) {
            left_ = std::min(left_, p.x);
            top_ = std::min(top_, p.y);
            right_ = std::max(right_, p.x);
            bottom_ = std::max(bottom_, p.y);
        }
        const int screen = DefaultScreen(display);
        image_ = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen),
                                 ZPixmap, nullptr, &shm_, width(), height());
        if (!image_) return;
        shm_.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image_->bytes_per_line) * height(),
                            IPC_CREAT | 0600);
        shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
        shm_.readOnly = False;
        attached_ = XShmAttach(display, &shm_);
        XSync(display, False);
        shmctl(shm_.shmid, IPC_RMID, nullptr);  // gone once both sides detach
    }
    ~Capture() {
        if (attached_) XShmDetach(display_, &shm_);
        if (image_) {
            shmdt(shm_.shmaddr);
            image_->data = nullptr;
            XDestroyImage(image_);
        }
    }
    // R G B of (x, y) in this round's capture, or nothing when it failed.
    bool read(Window root) { return attached_ && XShmGetImage(display_, root, image_, left_, top_, AllPlanes); }
    unsigned long pixel(const Point& p) const { return XGetPixel(image_, p.x - left_, p.y - top_); }

private:
    unsigned width() const { return static_cast<unsigned>(right_ - left_ + 1); }
    unsigned height() const { return static_cast<unsigned>(bottom_ - top_ + 1); }

    Display* display_;
    XShmSegmentInfo shm_{};
    XImage* image_ = nullptr;
    bool attached_ = false;
    int left_, top_, right_, bottom_;
};

void printRound(Capture& capture, Window root, const std::vector<Point>& points, long elapsed) {
    const bool read = capture.read(root);
    std::printf("%ld", elapsed);
    for (const Point& p : points) {
        const unsigned long pixel = read ? capture.pixel(p) : 0;
        std::printf(" %lu %lu %lu", (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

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
    std::vector<Point> points;
    for (int i = 2; i + 1 < argc; i += 2) points.push_back({std::atoi(argv[i]), std::atoi(argv[i + 1])});

    if (!XShmQueryExtension(display)) {
        std::fprintf(stderr, "the display has no shared-memory images\n");
        return 1;
    }
    {
        Capture capture(display, points);  // detached before the display closes
        const auto start = std::chrono::steady_clock::now();
        auto now = start;
        do {
            printRound(capture, root, points,
                       static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count()));
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
            now = std::chrono::steady_clock::now();
        } while (now - start < duration);
    }
    XCloseDisplay(display);
    return 0;
}
