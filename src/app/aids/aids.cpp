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
    std::optional<ShowMoveAnswer> showMove;  // for the current board
    std::optional<int> lostPress;  // the press that lost the level (history entries are kept)
    bool lostPressAsked = false;
    bool backWanted = false;       // back to the last winnable board once the press is known
};

AidState& state() {
    static AidState aids;
    return aids;
}

void dropShown(AidState& a) {
    a.showMove.reset();
    a.lostPress.reset();
    a.lostPressAsked = false;
    a.backWanted = false;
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
    AidRequest request{question, a.history.version(), a.history.level(), a.history.current()};
    if (question == Question::LostMove) request.path = a.history.boards();
    a.search.ask(request);
}

void askLostPress(AidState& a) {
    if (a.lostPress || a.lostPressAsked) return;
    a.lostPressAsked = true;
    ask(a, Question::LostMove);
}

bool rewindTo(AidState& a, size_t depth);

void apply(AidState& a, const AidAnswer& answer, Clock::time_point now) {
    if (answer.question == Question::Hint) a.hintSearched = false;
    if (answer.question == Question::LostMove) a.lostPressAsked = false;
    if (answer.version != a.history.version()) return;
    if (answer.question == Question::LostMove) {
        a.lostPress = answer.lostAtPress;
        if (a.backWanted && a.lostPress && *a.lostPress >= 1) rewindTo(a, static_cast<size_t>(*a.lostPress - 1));
        a.backWanted = false;
        return;
    }
    if (answer.question == Question::ShowMove) {
        a.showMove = ShowMoveAnswer{answer.winnable == false ? std::nullopt : answer.firstMove};
        if (answer.winnable == false) a.deadEnd = true;
        return;
    }
    if (answer.winnable == false) {
        a.deadEnd = true;
        if (answer.question == Question::Hint) a.deadEndAsked = true;
    }
    if (answer.firstMove) a.hint = ShownHint{*answer.firstMove, answer.version, now + kHintShown};
}

// Takes back presses until `depth` are left, and puts that board on the engine's board at
// once, as one undo does. False when the block is not at rest.
bool rewindTo(AidState& a, size_t depth) {
    if (!boardAtRest() || a.history.depth() <= depth) return false;
    std::optional<UndoHistory::TakenBack> taken;
    int counted = 0;
    while (a.history.depth() > depth) {
        taken = a.history.takeBack();
        counted += taken->counted ? 1 : 0;
    }
    solver::writeLiveState(taken->state);
    for (int i = 0; i < counted; ++i) takeBackMadeMove();
    dropShown(a);
    ask(a, Question::StillWinnable);
    return true;
}

} // namespace

bool boardAtRest() {
    return movesEnabled.load() && !levelLoading.load() && completionFadeAlpha == 0 &&
           !ruleWorkers().moveRunning();
}

void playMove(Direction d) {
    const bool accepted = movesEnabled.load();
    requestMove(d);
    AidState& a = state();
    if (!accepted || !followBoard(a) || !a.history.play(d)) return;
    a.hint.reset();
    a.hintSearched = false;
    a.showMove.reset();
    // The question below replaces one still searched; a press already found stays the one.
    a.lostPressAsked = false;
    a.backWanted = false;
    // A lost level stays lost whatever the block does next.
    if (!a.deadEnd) ask(a, Question::StillWinnable);
}

UndoOutcome undo() {
    AidState& a = state();
    if (!followBoard(a) || a.history.depth() == 0) return UndoOutcome::NothingToUndo;
    if (!boardAtRest()) return UndoOutcome::Dropped;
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
    if (!boardAtRest()) return RedoOutcome::Dropped;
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
    // The answer is known already: the hint tells it, and which press lost the level.
    if (a.deadEnd) {
        a.deadEndAsked = true;
        askLostPress(a);
        return;
    }
    if (solver::isFinished(a.history.current())) return;
    a.hintSearched = true;
    a.hintAsked = Clock::now();
    a.hint.reset();
    // Its answer also says whether the level is lost, so it stands in for the check.
    ask(a, Question::Hint);
}

UndoOutcome backToWinnable() {
    AidState& a = state();
    if (!followBoard(a) || !a.deadEnd || a.history.depth() == 0) return UndoOutcome::NothingToUndo;
    if (!a.lostPress) {
        a.backWanted = true;
        askLostPress(a);
        return UndoOutcome::Dropped;
    }
    if (*a.lostPress < 1) return UndoOutcome::NothingToUndo;
    return rewindTo(a, static_cast<size_t>(*a.lostPress - 1)) ? UndoOutcome::Undone : UndoOutcome::Dropped;
}

bool askForShowMove() {
    AidState& a = state();
    if (!followBoard(a)) return false;
    a.showMove.reset();
    // A hint under way is dropped with the question it answered: the show moves the block
    // anyway.
    a.hintSearched = false;
    ask(a, Question::ShowMove);
    return true;
}

std::optional<ShowMoveAnswer> takeShowMove() {
    AidState& a = state();
    std::optional<ShowMoveAnswer> taken;
    taken.swap(a.showMove);
    return taken;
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
    if (a.deadEndAsked && a.lostPress && *a.lostPress >= 1 && static_cast<size_t>(*a.lostPress) <= a.history.depth())
        shown.lostPress = LostPress{*a.lostPress, a.history.keyOf(static_cast<size_t>(*a.lostPress - 1))};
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
