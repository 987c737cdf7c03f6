#include "app/aids/aids.h"

#include "app/aids/aid_search.h"
#include "app/aids/undo_history.h"
#include "core/game_state.h"
#include "core/time/level_generation.h"
#include "core/move/move_count.h"
#include "core/move/moves.h"
#include "core/time/rule_workers.h"
#include "player/level_flow.h"
#include "solver/live_state.h"

namespace velmora::aids {
namespace {

struct ShownHint {
    Direction direction;
    uint64_t version;  // of the board it was found for
    Clock::time_point until;
};

struct AidState {
    UndoHistory history;
    AidSearch search;
    bool deadEnd = false;
    bool deadEndAsked = false;  // a hint was asked for on the lost level
    bool hintSearched = false;  // a hint search runs for the current board
    Clock::time_point hintAsked;
    std::optional<ShownHint> hint;
};

AidState& state() {
    static AidState aids;
    return aids;
}

// The block is at rest and nothing but the endless tile workers can touch the board: no
// slide, boost, settle run, door opening or gate tick is playing out, no level is loading,
// no completion fade runs, and moves are accepted.
bool engineAtRest() {
    return movesEnabled.load() && !levelLoading.load() && completionFadeAlpha == 0 &&
           !ruleWorkers().moveRunning();
}

void dropShown(AidState& a) {
    a.deadEnd = false;
    a.deadEndAsked = false;
    a.hint.reset();
    a.hintSearched = false;
}

// Keeps the history on the level the board holds. False while the board holds none of the
// levels, or a load is still under way.
bool followBoard(AidState& a) {
    const uint32_t generation = currentLevelGeneration();
    if (levelLoading.load()) return false;
    if (a.history.follows(generation)) return a.history.active();
    dropShown(a);
    const int32_t level = loadedLevel.load();
    if (level >= 0 && loadedGeneration.load() == generation)
        a.history.start(level, generation);
    else
        a.history.forget(generation);
    return a.history.active();
}

void ask(AidState& a, Question question) {
    a.search.ask({question, a.history.version(), a.history.level(), a.history.current()});
}

void apply(AidState& a, const AidAnswer& answer, Clock::time_point now) {
    if (answer.question == Question::Hint) a.hintSearched = false;
    if (answer.version != a.history.version()) return;
    if (answer.winnable == false) {
        a.deadEnd = true;
        if (answer.question == Question::Hint) a.deadEndAsked = true;
    }
    if (answer.firstMove) a.hint = ShownHint{*answer.firstMove, answer.version, now + kHintShown};
}

} // namespace

void playMove(Direction d) {
    const bool accepted = movesEnabled.load();
    requestMove(d);
    AidState& a = state();
    if (!accepted || !followBoard(a) || !a.history.play(d)) return;
    a.hint.reset();
    a.hintSearched = false;
    // A lost level stays lost whatever the block does next.
    if (!a.deadEnd) ask(a, Question::StillWinnable);
}

UndoOutcome undo() {
    AidState& a = state();
    if (!followBoard(a) || a.history.depth() == 0) return UndoOutcome::NothingToUndo;
    if (!engineAtRest()) return UndoOutcome::Dropped;
    const auto taken = a.history.takeBack();
    solver::writeLiveState(taken->state);
    if (taken->counted) takeBackMadeMove();
    dropShown(a);
    ask(a, Question::StillWinnable);
    return UndoOutcome::Undone;
}

RedoOutcome redo() {
    AidState& a = state();
    if (!followBoard(a) || a.history.redoDepth() == 0) return RedoOutcome::NothingToRedo;
    if (!engineAtRest()) return RedoOutcome::Dropped;
    const auto again = a.history.playAgain();
    solver::writeLiveState(again->state);
    if (again->counted) addMadeMove();
    dropShown(a);
    ask(a, Question::StillWinnable);
    return RedoOutcome::Redone;
}

void askForHint() {
    AidState& a = state();
    if (!followBoard(a) || a.hintSearched) return;
    // The answer is known already: the hint tells it.
    if (a.deadEnd) {
        a.deadEndAsked = true;
        return;
    }
    if (solver::isFinished(a.history.current())) return;
    a.hintSearched = true;
    a.hintAsked = Clock::now();
    a.hint.reset();
    // Its answer also says whether the level is lost, so it stands in for the check.
    ask(a, Question::Hint);
}

void update(Clock::time_point now) {
    AidState& a = state();
    if (!followBoard(a)) dropShown(a);
    for (const AidAnswer& answer : a.search.takeAnswers()) apply(a, answer, now);
    if (a.hint && now >= a.hint->until) a.hint.reset();
}

AidView view(Clock::time_point now) {
    const AidState& a = state();
    AidView shown;
    shown.deadEnd = a.deadEnd;
    shown.deadEndAsked = a.deadEndAsked;
    if (a.hint && a.hint->version == a.history.version() && now < a.hint->until)
        shown.hint = a.hint->direction;
    shown.thinking = a.hintSearched && !shown.deadEnd && now - a.hintAsked >= kHintPatience;
    return shown;
}

void stopAids() { state().search.stop(); }

void waitForAnswers() { state().search.wait(); }

bool searching() { return !state().search.idle(); }

void resetAids() {
    AidState& a = state();
    a.search.stop();
    a.search.takeAnswers();  // about boards that are gone
    a.history = UndoHistory{};
    dropShown(a);
}

} // namespace velmora::aids
