#include "core/move/settle.h"

#include "core/board.h"
#include "core/tiles/cell_rewrite.h"
#include "core/tiles/cell_rules.h"
#include "core/time/clock.h"
#include "core/game_state.h"
#include "core/time/level_generation.h"
#include "core/time/rule_workers.h"

#include <array>
#include <atomic>

namespace velmora {
namespace {

// The cell each pool worker settles, written before its launch.
std::array<std::atomic<int32_t>, kSettleWorkerCount> slotCells{};
// Pool runs launched that have not yet marked their cell left.
std::atomic<int32_t> pendingMarks{0};

// A cell with an occupied form gets its code back; a plain floor starts to crumble.
void markLeftCell(int cell) {
    board[cell].store(rules::leftBehind(board[cell].load()));
}

// Restores every occupied form but the one under the block.
void vacateLeftCells() {
    const int block = playerCell.load();
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int32_t code = board[cell].load();
        const int32_t restored = rules::restored(code, cell == block);
        if (restored != code) rewriteCell(cell, code, restored);
    }
}

} // namespace

void settleBoard(int leftCell) {
    if (!runLevelIsCurrent()) return;
    markLeftCell(leftCell);
    if (!pauseWithinLevel(kSettleWaitMs)) return;
    vacateLeftCells();
}

void runSettleSlot(int slot) {
    if (runLevelIsCurrent()) markLeftCell(slotCells[static_cast<size_t>(slot)].load());
    // Counted in any case: the gate tick of the move waits for it.
    pendingMarks.fetch_sub(1);
    pendingMarks.notify_all();
    if (!pauseWithinLevel(kSettleWaitMs)) return;
    vacateLeftCells();
}

void startSettleBoard(int leftCell) {
    const int slot = settleSlot.load();
    Worker& worker = *ruleWorkers().settlers[static_cast<size_t>(slot)];
    worker.wait();
    slotCells[static_cast<size_t>(slot)].store(leftCell);
    pendingMarks.fetch_add(1);
    worker.launch();
    settleSlot.store((slot + 1) % kSettleWorkerCount);
}

void awaitLeftCellMarks() {
    LevelReleased released;
    for (int32_t pending = pendingMarks.load(); pending != 0; pending = pendingMarks.load())
        pendingMarks.wait(pending);
}

} // namespace velmora
