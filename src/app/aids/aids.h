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

// The block is at rest and nothing but the endless tile workers can touch the board: no
// slide, boost, settle run, door opening or gate tick is playing out, no level is loading,
// no completion fade runs, and moves are accepted.
bool boardAtRest();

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
// earlier hint is still being searched. On a level known to be lost it asks instead which
// press lost it.
void askForHint();

// Takes the board back to the last one the level could still be won from: as many undos
// as the presses since the one that lost it (asked for first when not known yet, then
// done when the answer comes). Nothing on a level not known to be lost.
UndoOutcome backToWinnable();

// The solution shown: the next move of a win from the board as it stands, searched as the
// hint's is but not shown; its answer comes through takeShowMove. A newer question (a move
// played, undo, a hint) drops it. False while no level is followed (a load under way).
bool askForShowMove();
struct ShowMoveAnswer {
    std::optional<Direction> move;  // nothing: no win was found from the board
};
std::optional<ShowMoveAnswer> takeShowMove();


// Once per frame: applies the answers found meanwhile and lets an old hint go.
void update(Clock::time_point now);

struct LostPress {
    int press;       // 1 for the level's first press
    Direction key;
};

struct AidView {
    bool deadEnd = false;              // the level is known to be lost
    bool deadEndAsked = false;         // and a hint asked for since got that answer
    std::optional<LostPress> lostPress;  // which press lost it, once H asked and it is known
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
