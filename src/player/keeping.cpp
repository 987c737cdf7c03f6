/*
 * Keeps a won level as a pending write, tried at once and then per frame until the lock allows it;
 * the exit writes without that condition.
 */
#include "player/keeping.h"

#include "files/kept_file.h"
#include "player/records.h"
#include "player/save_file.h"

namespace velmora {
namespace {

bool deferred = false;  // a won level's write waits for the lock

} // namespace

void keepWonLevel(int32_t level, int32_t moves) {
    noteLevelFinished(level, moves);
    deferred = true;
    retryDeferredKeeping();
}

void retryDeferredKeeping() {
    if (!deferred) return;
    const FolderLock lock(kSavePath, std::chrono::milliseconds::zero());
    // A negative folderFd does not defer: the write then goes ahead without the lock.
    if (lock.folderFd() >= 0 && !lock.held()) return;  // another game is writing
    // Cleared whatever the writes return, so a failed one is not repeated every frame.
    deferred = false;
    saveRecordsIfChanged(lock, kRecordsPath);
    writeSaveFile(lock, kSavePath);
}

KeptAtExit keepAtExit() {
    const FolderLock lock(kSavePath, kPatienceAtExit);
    KeptAtExit kept;
    kept.lockHeld = lock.held();
    kept.saveUnreadable = saveWasUnreadable();
    kept.recordsUnreadable = recordsWereUnreadable();
    kept.recordsTooLarge = recordsWereTooLarge();
    saveRecordsIfChanged(lock, kRecordsPath);
    kept.saveWritten = writeSaveFile(lock, kSavePath);
    deferred = false;
    return kept;
}

} // namespace velmora
