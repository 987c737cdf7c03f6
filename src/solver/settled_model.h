#pragma once
// The game as a player sees it between key presses: the board once every worker a move
// started has finished and every timed change has run its course. Crumbling cells have
// become Wall, ice trails are Ice again, cells the block left are back in their normal form
// and the block's own cell keeps its occupied form. One move takes one such board to the
// next, which is all a solver needs; the real engine gets there through threads and time.
//
// The model has no rules of its own: a move is the engine's own move sequence
// (core/move/move_sequence.h) played on a board without time, and every code it writes comes from
// core/tiles/cell_rules.h. Random play on every level and on thousands of drawn boards holds the
// two together (tests/solver/differential_play_test.cpp, random_boards_test.cpp).
#include "core/board.h"
#include "core/tiles/cell_rules.h"
#include "core/move/teleport_pairs.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

namespace velmora::solver {

// Everything the rules read between two moves: a plain value, cheap to copy and compare.
struct SettledState {
    std::array<uint8_t, kCellCount> cells{};  // tile codes (all below 256)
    int16_t player = 0;                       // the block's cell
    int8_t movesLeft = -1;                    // -1: unlimited; 0: no move is accepted
    bool gatePhase = true;                    // the next counted move opens the gates
    rules::KeyLetters keys{};                 // keys taken, A B C

    // The code of a cell; Wall outside the board.
    int32_t code(int cell) const;
    bool operator==(const SettledState&) const = default;
};

// Tile codes as the board holds them, one per cell.
using CellCodes = std::array<int32_t, kCellCount>;

// A level as loaded, from its codes (the start cell holds 30) and its move budget.
SettledState stateFromCodes(const CellCodes& codes, int32_t moveBudget);
// A level as loaded, from its grid as a level's table keeps it (each code + 1, as the
// catalogue's `grid` gives it) and its move budget: the caller looks the level up.
using StoredCodes = std::array<int32_t, kCellCount>;
SettledState initialState(const StoredCodes& stored, int32_t moveBudget);

struct MoveOutcome {
    SettledState state;
    bool counted;  // a step, arrow or ice move: it used a move and turned the gates
};

// The board after direction d, or nothing when the key changes nothing (no move left, a
// blocked key, a teleporter without a pair).
std::optional<MoveOutcome> applyMove(const SettledState& state, Direction d,
                                     const TeleportPairs& pairs);

// Where one move took the block. Visited: every cell it stood on or passed over, the cell
// it moved to, each cell of a slide over ice or of a throw by an arrow, and for a teleport
// the teleporter entered, its pair and the cell beyond. Touched: the cell in front of the
// block where a slide or a throw ended, which may be what stopped it.
struct MovePath {
    std::bitset<kCellCount> visited;
    std::bitset<kCellCount> touched;
};

// applyMove, adding the move's cells to `path` when the key changes something.
std::optional<MoveOutcome> applyMove(const SettledState& state, Direction d, const TeleportPairs& pairs,
                                     MovePath& path);

// No cell still needs a visit.
bool isFinished(const SettledState& state);

uint64_t hashOf(const SettledState& state);

// Moves as letters: L U R D.
char letterOf(Direction d);
std::optional<Direction> directionOfLetter(char letter);

} // namespace velmora::solver
