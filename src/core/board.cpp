#include "core/board.h"

#include "core/tile_codes.h"

namespace velmora {

Board board{};

int32_t cellCode(int cell) {
    return isOnBoard(cell) ? board[cell].load() : tile::Wall;
}

void fillBoard(int32_t code) {
    for (auto& cell : board) cell.store(code);
}

} // namespace velmora
