#pragma once
// A left click in play on a cell of the block's row or column walks the block there: one
// move towards it, and each time the board is at rest again the next, every one a real move
// (rules, sounds, undo) as its key would make it, until the block stands on the cell, a
// step no longer brings it nearer, or the level ends. A click that moves nothing (off the
// block's lines, on the block, or at a cell the walk cannot reach) marks the cell for a
// moment, so the player sees where it landed. Main thread only.
#include "core/board.h"

#include <chrono>
#include <optional>

namespace velmora::click_walk {

using Clock = std::chrono::steady_clock;

// The way from `block` towards `target` along a row or a column; nothing when the two do
// not share one, or are the same cell.
std::optional<Direction> wayTowards(int block, int target);

// A left click on `cell`: the walk's first move, or the mark.
void clickOn(int cell, Clock::time_point now);
// Any other press in play: the walk under way stops where the block stands.
void stop();
// Once per frame while play is shown: the next move once the last has played out.
void follow(Clock::time_point now);
// Whether a walk is under way (tests).
bool walking();

// The cell a click marks now, if any.
std::optional<int> markedCell(Clock::time_point now);

// Back to how the process starts (tests).
void reset();

inline constexpr std::chrono::milliseconds kMarkShown{600};

} // namespace velmora::click_walk
