#pragma once
// The key presses of the level on the board, kept as settled boards so that one can be
// taken back exactly: each entry is the board as it stood before a press that changed it.
// What was taken back is kept too, as the boards the presses left, so it can be played
// again (redo) until a new press changes the board. Only the settled model plays the
// moves here; the engine plays them on the board.
#include "solver/settled_model.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora::aids {

class UndoHistory {
public:
    // Follows `level` from its start, as loaded in level generation `generation`.
    void start(int level, uint32_t generation);
    // Follows no level (a board that is none of the levels, or one still loading).
    void forget(uint32_t generation);

    bool follows(uint32_t generation) const { return generation_ == generation; }
    bool active() const { return level_ >= 0; }
    int level() const { return level_; }
    const TeleportPairs& pairs() const;
    const solver::SettledState& current() const { return current_; }

    // Plays d on the current board; false when the press changes nothing there (a wall,
    // no move left) and nothing was kept. A press that changes the board forgets what
    // could be played again.
    bool play(Direction d);

    struct TakenBack {
        solver::SettledState state;  // the board before the press, now current again
        bool counted;                // the press used a move
    };
    // The last press taken back, or nothing at the level's start.
    std::optional<TakenBack> takeBack();

    struct PlayedAgain {
        solver::SettledState state;  // the board the press left, now current again
        bool counted;                // the press used a move
    };
    // The last press taken back, played again; nothing when none is left to play again.
    std::optional<PlayedAgain> playAgain();

    size_t depth() const { return entries_.size(); }
    // The boards from the level's start to the current one (depth() + 1 of them), and the
    // key of each press between them.
    std::vector<solver::SettledState> boards() const;
    Direction keyOf(size_t press) const { return entries_[press].key; }
    size_t redoDepth() const { return takenBack_.size(); }
    // Rises with every change of the current board: an answer about an older one is stale.
    uint64_t version() const { return version_; }

private:
    struct Entry {
        solver::SettledState board;  // before the press (undo), or after it (redo)
        bool counted;
        Direction key;
    };
    int level_ = -1;
    uint32_t generation_ = 0;
    uint64_t version_ = 0;
    solver::SettledState current_{};
    std::vector<Entry> entries_;
    // Each entry's board is the one its press left; the last taken back comes last.
    std::vector<Entry> takenBack_;
};

} // namespace velmora::aids
