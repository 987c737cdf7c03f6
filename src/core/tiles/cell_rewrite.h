#pragma once
// Sweeps read a cell and write a new code back; the write only lands if the cell still
// holds what was read, so a sweep never overwrites a code a move wrote in between.
#include "core/board.h"

#include <cstdint>

namespace velmora {

inline void rewriteCell(int cell, int32_t seen, int32_t code) {
    board[cell].compare_exchange_strong(seen, code);
}

} // namespace velmora
