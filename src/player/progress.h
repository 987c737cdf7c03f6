#pragma once
// How far the player has come, and how play is left and taken up again: Escape during a
// level, Continue, New game and Escape in the menu. Main thread only (key handling).
#include "player/progress_value.h"

#include <cstdint>

namespace velmora {

// What the save keeps at this moment: progressToStore, and once a level is won the level
// after it even while its fade still runs, as the fade's last frame would raise it, so
// that a close (or a kill) during the fade never loses a won level.
int32_t progressToKeep();

// Escape during a level, only while moves are accepted and the selection is closed:
// progress becomes the larger of the highest level reached and the level left, and the
// menu shows over the level kept on the board. Returns whether Escape was accepted.
bool leaveLevel();

// Menu entry 0: back into play on the level last left, or on `progress` (never 29), with
// the board as it is.
void continueGame();

// Menu entry 1: level 0 when there is no progress, else the level selection.
void startNewGame();

// Escape in the menu: play goes on under index `progress`; returns false (the menu stays)
// when there is no progress.
bool quickResume();

} // namespace velmora
