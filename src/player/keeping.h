#pragma once
// When the player's files (the records and the save) reach the disk: when a level is won,
// so that a kill or a power cut right after loses nothing, and at the way out. Both take
// the folder lock without ever waiting on it for long: a game stopped in its write (or any
// process holding the lock) must not freeze this one. Main thread only.
#include <cstdint>

namespace velmora {

// A level won in `moves` counted moves: the record is kept, then the records and the save
// (with the progress the end of the fade would give) are written at once when the lock is
// free. When another process holds it, the write waits for a later frame.
void keepWonLevel(int32_t level, int32_t moves);

// Once per frame: a write that found the lock held is tried again, without waiting.
void retryDeferredKeeping();

struct KeptAtExit {
    bool lockHeld = false;          // false: written without it, as a lone game would
    bool saveUnreadable = false;    // the save found at start-up is left as it was
    bool recordsUnreadable = false; // the records file found at start-up too
    bool recordsTooLarge = false;   // the records file was larger than the game reads
    bool saveWritten = false;
};

// The way out: waits at most kPatienceAtExit for the lock, then writes the records when
// they changed and the save (unless it could not be read at start-up).
KeptAtExit keepAtExit();

} // namespace velmora
