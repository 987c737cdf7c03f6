#pragma once
// Between the settled model and the live game: capture the board and the rules' state as a
// settled state, and write one back. Main thread, only while no worker of a move runs (no
// boost, slide, settle run, gate tick or door opening): the game's aids take their state
// after a move has come to rest, and undo writes one before the next move.
#include "solver/settled_model.h"

namespace velmora::solver {

// The live board as it will be once every timed change has run its course (a cell still
// crumbling counts as the Wall it becomes).
SettledState captureLiveState();

// Puts a settled state on the live board in one pass: every cell, the block and its drawn
// position, the move budget, the gate phase and the keys taken.
void writeLiveState(const SettledState& state);

} // namespace velmora::solver
