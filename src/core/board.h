#pragma once
// The board: 30 x 20 cells of tile codes, shared by the main loop and every worker.
// Cells are atomics so that the read-a-cell, write-a-whole-code pattern of the rules is
// free of data races; no rule needs more than one cell to change at once.
#include "core/direction.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace velmora {

inline constexpr int kColumns = 30;
inline constexpr int kRows = 20;
inline constexpr int kCellCount = kColumns * kRows;
inline constexpr int kTileSize = 32;

constexpr int offsetOf(Direction d) {
    switch (d) {
    case Direction::Left: return -1;
    case Direction::Up: return -kColumns;
    case Direction::Right: return 1;
    case Direction::Down: return kColumns;
    }
    return 0;
}

constexpr int rowOf(int cell) { return cell / kColumns; }
constexpr int columnOf(int cell) { return cell % kColumns; }
constexpr int cellAt(int column, int row) { return row * kColumns + column; }
constexpr bool isOnBoard(int cell) { return cell >= 0 && cell < kCellCount; }

// The cell one step from `cell` in direction d, or -1 where that step would leave the
// grid (off the top or bottom, or across the left or right edge into another row).
constexpr int neighbourOf(int cell, Direction d) {
    const int column = columnOf(cell);
    if (d == Direction::Left && column == 0) return -1;
    if (d == Direction::Right && column == kColumns - 1) return -1;
    const int next = cell + offsetOf(d);
    return isOnBoard(next) ? next : -1;
}

// One cell: an atomic tile code. Every write of a code that decay will change (see
// tile::decays) also counts in decayingWrites, so the decay worker can sleep through a board
// with nothing to decay instead of sweeping it every few milliseconds.
class BoardCell {
public:
    int32_t load() const noexcept { return code_.load(); }
    void store(int32_t code) noexcept;
    BoardCell& operator=(int32_t code) noexcept {
        store(code);
        return *this;
    }
    bool compare_exchange_strong(int32_t& expected, int32_t code) noexcept;

private:
    std::atomic<int32_t> code_{0};
};

using Board = std::array<BoardCell, kCellCount>;
extern Board board;

// Raised by every write of a decaying code into the board; waiters are notified.
extern std::atomic<uint32_t> decayingWrites;

// Reads a cell; a cell outside the grid reads as Wall, so no run ever leaves the board.
int32_t cellCode(int cell);

void fillBoard(int32_t code);

} // namespace velmora
