#pragma once
// The progress value as the menu, the selection and the save file read it, and the flag
// beside it. Main thread only (key handling), but for the atomics it is kept in.
#include <cstdint>

namespace velmora {

// The highest level reached as the menu reads it: `progress` when progressIsHighest is
// set, `progress` + 1 when it is clear, never above 29; -1 while there is no progress.
int32_t highestLevelReached();

// The level number the save file keeps: the highest level reached, also in the middle of
// play, where the flag alone no longer tells (see progress.cpp); -1 without progress.
int32_t progressToStore();

// Start-up: `progress` as read from the save file (the stored number - 1, or -1), with
// progressIsHighest clear.
void restoreProgress(int32_t saved);

// Continue and starting a level from the selection clear progressIsHighest through this,
// so that the save file still knows the highest level reached.
void clearProgressIsHighest();

} // namespace velmora
