#pragma once
// The player's aids in play: undo (Backspace, U), redo (Y), a hint (H) and the notice that
// the level can no longer be won. Main thread only; the searches run on the aids' own
// worker.
//
// The aids follow the level the board holds as loaded. A new level generation (a load, a
// restart, a skip, the end of the game) drops the history, the notice and the hint; going
// to the menu and back keeps them, as the board itself is kept.
#include "core/board.h"

#include <chrono>
#include <optional>

namespace velmora::aids {

using Clock = std::chrono::steady_clock;

// A direction key in play: the move itself (requestMove), then the same press in the
// history, and a new question whether the level can still be won.
void playMove(Direction d);

enum class UndoOutcome {
    Undone,
    NothingToUndo,  // the level's start, or no level followed
    Dropped,        // the block is not at rest
};
// Takes back the last press that changed the board: the settled board before it is put
// back at once, with the block, the budget, the gate phase and the keys.
UndoOutcome undo();

enum class RedoOutcome {
    Redone,
    NothingToRedo,  // nothing was taken back since the last press, or no level followed
    Dropped,        // the block is not at rest
};
// Plays again the last press undo took back: the settled board it left is put back at
// once, as undo puts back the one before it. A press that changes the board forgets
// everything that could be played again.
RedoOutcome redo();

// Asks for the first move of a solution from the board as it stands; ignored while an
// earlier hint is still being searched.
void askForHint();

// Once per frame: applies the answers found meanwhile and lets an old hint go.
void update(Clock::time_point now);

struct AidView {
    bool deadEnd = false;              // the level is known to be lost
    bool deadEndAsked = false;         // and a hint asked for since got that answer
    std::optional<Direction> hint;     // the arrow beside the block shows
    bool thinking = false;             // a hint asked for kHintPatience ago is still searched
};
AidView view(Clock::time_point now);

// Drops every question and waits for the aids' worker: on every way out, and at the end
// of tests.
void stopAids();
// Returns once every question asked so far is answered (tests).
void waitForAnswers();
// A question asked is not yet answered (the whole-program tests' report).
bool searching();
// Back to how the process starts: no question, no history, nothing shown (tests).
void resetAids();

inline constexpr std::chrono::milliseconds kHintShown{1500};
// Most hints come sooner; past this the player sees that one is still on its way.
inline constexpr std::chrono::milliseconds kHintPatience{500};

} // namespace velmora::aids
