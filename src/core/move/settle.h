#pragma once
// The clean-up after the block leaves a cell: mark the cell left, then restore every
// occupied form the block no longer stands on.

namespace velmora {

inline constexpr int kSettleWaitMs = 60;

// Worker body, run in the caller's thread by slides and boosts.
void settleBoard(int leftCell);

// Runs settleBoard(leftCell) on the pool worker of settleSlot and advances the slot.
// Main thread only.
void startSettleBoard(int leftCell);

// Returns once every pool run started so far has marked its cell left. The gate tick of a
// move must see the cell the block left already restored.
void awaitLeftCellMarks();

// Body of the pool worker of one slot.
void runSettleSlot(int slot);

} // namespace velmora
