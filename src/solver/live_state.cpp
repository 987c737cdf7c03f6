/*
 * Copies the game's shared variables into a SettledState and back, one at a time with no lock
 * around the whole, so a write from elsewhere during a copy could mix two boards. Capturing
 * settles each code on the way; writing stores the codes as they are.
 */
#include "solver/live_state.h"

#include "core/board.h"
#include "core/game_state.h"

#include <array>
#include <atomic>

namespace velmora::solver {
namespace {

// Place i here stands for state.keys[i] in both directions.
const std::array<std::atomic<bool>*, 3> kKeyTaken{&keyTakenA, &keyTakenB, &keyTakenC};

} // namespace

SettledState captureLiveState() {
    SettledState state;
    // Read before the cells, because settledCode must be told which one holds the block.
    state.player = static_cast<int16_t>(playerCell.load());
    for (int cell = 0; cell < kCellCount; ++cell)
        state.cells[static_cast<size_t>(cell)] =
            static_cast<uint8_t>(rules::settledCode(board[cell].load(), cell == state.player));
    state.movesLeft = static_cast<int8_t>(movesLeft.load());
    state.gatePhase = gatePhase.load();
    for (size_t letter = 0; letter < kKeyTaken.size(); ++letter)
        state.keys[letter] = kKeyTaken[letter]->load();
    return state;
}

void writeLiveState(const SettledState& state) {
    for (int cell = 0; cell < kCellCount; ++cell) board[cell].store(state.code(cell));
    playerCell.store(state.player);
    placePlayerBlockOn(state.player);
    movesLeft.store(state.movesLeft);
    gatePhase.store(state.gatePhase);
    for (size_t letter = 0; letter < kKeyTaken.size(); ++letter)
        kKeyTaken[letter]->store(state.keys[letter]);
}

} // namespace velmora::solver
