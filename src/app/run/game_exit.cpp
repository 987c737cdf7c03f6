#include "app/run/game_exit.h"

#include "app/run/console.h"
#include "app/editor/editor_session.h"
#include "app/run/worker_inventory.h"
#include "files/regular_file.h"
#include "player/keeping.h"
#include "player/records.h"
#include "player/save_file.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

// Last: Xlib's macros (None, Status, True...) would clash with the headers above.
#include <X11/Xlib.h>

namespace velmora {
namespace {

std::atomic<bool> closeSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

std::atomic<bool> saveOnLostDisplay{false};

void onCloseSignal(int) { closeSignalled.store(true); }

// Xlib calls this when the display goes away and exits the process if it returns; never
// return, and leave out the static destructors, which would talk to the lost display.
int onLostDisplay(Display*) {
    stopEndlessWorkers();
    const bool saving = saveOnLostDisplay.exchange(false);
    std::fprintf(stderr, "velmora: the connection to the display was lost%s\n",
                 saving ? "; saving and ending" : "; ending");
    if (saving) saveGame();
    std::fflush(stderr);
    std::_Exit(1);
}

void stopWorkersAtExit() { stopEndlessWorkers(); }

// A folder (or the like) in the save's place: nothing can be saved until the player moves
// it, which they could not guess without being told.
bool saveIsNotAFile() {
    const OpenedFile standing = openRegularFile(kSavePath);
    if (standing.state == FileState::Regular) ::close(standing.fd);
    return standing.state == FileState::NotRegular;
}

} // namespace

void closeGame(Shell& shell) {
    stopEndlessWorkers();
    showConsole();
    shell.window.close();
}

void saveGame() {
    editor::keepOnClose();
    const KeptAtExit kept = keepAtExit();
    if (!kept.lockHeld)
        std::fprintf(stderr, "velmora: another process kept %s locked; saved without the lock\n",
                     kSavePath.parent_path().c_str());
    if (kept.recordsUnreadable)
        std::fprintf(stderr, "velmora: %s could not be read at start-up; left as it was, "
                             "records not saved\n", kRecordsPath.c_str());
    if (kept.recordsTooLarge)
        std::fprintf(stderr, "velmora: %s is larger than the 16 MiB the game reads; left as it "
                             "was, records not saved\n", kRecordsPath.c_str());
    if (kept.saveUnreadable) {
        std::fprintf(stderr, "velmora: %s could not be read at start-up; left as it was, "
                             "nothing saved\n", kSavePath.c_str());
    } else if (!kept.saveWritten && saveIsNotAFile()) {
        std::fprintf(stderr, "velmora: %s: not a regular file; nothing saved\n", kSavePath.c_str());
    }
}

int failOnFile(const std::string& file, const std::string& reason) {
    std::fprintf(stderr, "velmora: %s: %s\n", file.c_str(), reason.c_str());
    return -1;
}

void handleCloseSignals() {
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction action {};
        if (number != SIGTERM && ::sigaction(number, nullptr, &action) == 0 &&
            action.sa_handler == SIG_IGN)
            continue;
        action = {};
        action.sa_handler = onCloseSignal;
        sigemptyset(&action.sa_mask);
        ::sigaction(number, &action, nullptr);
    }
}

bool closeRequestedBySignal() { return closeSignalled.load(); }

void guardEveryExit() {
    std::atexit(stopWorkersAtExit);
    XSetIOErrorHandler(onLostDisplay);
}

void allowSaveOnLostDisplay(bool allowed) { saveOnLostDisplay.store(allowed); }

} // namespace velmora
