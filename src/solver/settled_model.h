#pragma once
// The game as a player sees it between key presses: the board once every worker a move
// started has finished and every timed change has run its course. Crumbling cells have
// become Wall, ice trails are Ice again, cells the block left are back in their normal form
// and the block's own cell keeps its occupied form. One move takes one such board to the
// next, which is all a solver needs; the real engine gets there through threads and time.
#include "core/board.h"
#include "core/teleport_pairs.h"
#include "levels/level_text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace velmora::solver {

struct SettledState {
    std::array<uint8_t, kCellCount> cells{};  // tile codes (all below 256)
    int16_t player = 0;
    int8_t movesLeft = -1;  // -1: unlimited
    bool gatePhase = true;
    bool keyA = false, keyB = false, keyC = false;

    int32_t code(int cell) const;
    bool operator==(const SettledState&) const = default;
};

// The level as loaded: grid, start cell and budget.
SettledState stateFromCodes(const CodeGrid& codes, int32_t moveBudget);
SettledState initialState(int level);

struct MoveOutcome {
    SettledState state;
    bool counted;  // a step, arrow or ice move: it used a move and turned the gates
};

// The board after direction d, or nothing when the key changes nothing (no move left, a
// blocked key, a teleporter without a pair).
std::optional<MoveOutcome> applyMove(const SettledState& state, Direction d,
                                     const TeleportPairs& pairs);

// No cell still needs a visit.
bool isFinished(const SettledState& state);

uint64_t hashOf(const SettledState& state);

// Moves as letters: L U R D.
char letterOf(Direction d);
std::optional<Direction> directionOfLetter(char letter);

} // namespace velmora::solver
