#pragma once
// One gate tick, written once for the engine's gate worker (core/move/doors_and_gates.cpp) and the
// solver's settled model: the move is counted, every timed gate turns, and the phase flips
// for the next tick. The board decides how a count or a turn is written: the engine's lands
// only on what it read, the model's plainly.
#include "core/board.h"
#include "core/tiles/cell_rules.h"

#include <concepts>
#include <cstdint>

namespace velmora::moves {

template <typename B>
concept GateBoard = requires(B& b, const B& cb, int cell, int32_t code, bool flag) {
    { cb.code(cell) } -> std::same_as<int32_t>;
    { cb.movesLeft() } -> std::same_as<int32_t>;
    { cb.gatePhase() } -> std::same_as<bool>;  // true: this tick opens
    { cb.mayHoldGates() } -> std::same_as<bool>;  // false spares a board without gates the pass
    b.lowerMovesLeft(code, code);  // from the budget read to the counted one
    b.turnGate(cell, code, code);  // from the code read to the turned one
    b.setGatePhase(flag);
};

template <GateBoard B>
void tickGates(B& b) {
    const int32_t left = b.movesLeft();
    const int32_t counted = rules::afterCountedMove(left);
    if (counted != left) b.lowerMovesLeft(left, counted);
    const bool opening = b.gatePhase();
    if (b.mayHoldGates()) {
        for (int cell = 0; cell < kCellCount; ++cell) {
            const int32_t code = b.code(cell);
            const int32_t turned = rules::afterGateTick(code, opening);
            if (turned != code) b.turnGate(cell, code, turned);
        }
    }
    b.setGatePhase(!opening);
}

} // namespace velmora::moves
