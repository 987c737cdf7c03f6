#pragma once
// Between the live engine and the settled model: when the block is at rest, and how a
// settled board is put back onto the live one.
#include "solver/settled_model.h"

#include <cstdint>

namespace velmora::aids {

// The block is at rest and nothing but the endless tile workers can touch the board: no
// slide, boost, settle run, door opening or gate tick is playing out, no level is loading,
// no completion fade runs, and moves are accepted.
bool engineAtRest();

// What a live cell's code will be once every timed change has run its course, whatever the
// block does meanwhile (crumbling floors fall to Wall, trails freeze back to Ice,
// teleporters and sparkles go round).
int32_t settledCode(int32_t liveCode);

// Puts a settled board onto the live one in one pass: every cell that would not settle to
// its code gets it, then the block, the budget, the gate phase and the keys. Main thread,
// only while engineAtRest(): the endless workers' rewrites cannot undo it, since each only
// lands on the code it read.
void writeSettledState(const solver::SettledState& state);

} // namespace velmora::aids
