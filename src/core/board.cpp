/*
 * Keeps the shared board of tile codes and counts the writes of decaying ones, so that a waiter on
 * the count can sleep meanwhile.
 */
#include "core/board.h"

#include "core/tiles/tile_codes.h"

namespace velmora {

Board board{};
std::atomic<uint32_t> decayingWrites{0};

namespace {

void noteWrite(int32_t code) {
    if (!tile::decays(code)) return;
    decayingWrites.fetch_add(1);
    decayingWrites.notify_all();
}

} // namespace

void BoardCell::store(int32_t code) noexcept {
    // Stored before it is counted, so whoever the count wakes finds the code in place.
    code_.store(code);
    noteWrite(code);
}

bool BoardCell::compare_exchange_strong(int32_t& expected, int32_t code) noexcept {
    if (!code_.compare_exchange_strong(expected, code)) return false;
    noteWrite(code);
    return true;
}

int32_t cellCode(int cell) {
    return isOnBoard(cell) ? board[cell].load() : tile::Wall;
}

void fillBoard(int32_t code) {
    for (auto& cell : board) cell.store(code);
}

} // namespace velmora
