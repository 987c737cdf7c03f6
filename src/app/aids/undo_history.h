#pragma once
// The key presses of the level on the board, kept as settled boards so that one can be
// taken back exactly: each entry is the board as it stood before a press that changed it.
// Only the settled model plays the moves here; the engine plays them on the board.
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
    // no move left) and nothing was kept.
    bool play(Direction d);

    struct TakenBack {
        solver::SettledState state;  // the board before the press, now current again
        bool counted;                // the press used a move
    };
    // The last press taken back, or nothing at the level's start.
    std::optional<TakenBack> takeBack();

    size_t depth() const { return entries_.size(); }
    // Rises with every change of the current board: an answer about an older one is stale.
    uint64_t version() const { return version_; }

private:
    struct Entry {
        solver::SettledState before;
        bool counted;
    };
    int level_ = -1;
    uint32_t generation_ = 0;
    uint64_t version_ = 0;
    solver::SettledState current_{};
    std::vector<Entry> entries_;
};

} // namespace velmora::aids
