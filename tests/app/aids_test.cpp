// Undo, the dead-end notice and the hint on real levels, played by the real engine on the
// virtual clock and compared with the settled model.
#include "aids_engine.h"

#include "app/aids/aids.h"
#include "core/game_state.h"
#include "core/move/move_count.h"
#include "levels/builtin/catalogue.h"
#include "player/level_flow.h"
#include "player/progress.h"
#include "solver/search.h"
#include "par/par.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

using aids::RedoOutcome;
using aids::UndoOutcome;
using testing::differences;
using testing::liveSettled;

class Aids : public testing::AidsEngine {};

solver::SettledState modelAfter(int level, const std::string& moves) {
    return *solver::replay(solver::initialState(grid(level), moveBudget(level)), teleportPairs(level), moves);
}

// Plays the first `count` moves of a level's stored solution, then takes every one of them
// back: after each undo the board is exactly what it was before that move, as the engine
// showed it then and as the settled model plays it.
struct UndoCase {
    const char* what;
    int level;
    size_t count;  // moves of the stored solution played before undoing
};
// Named by what it shows: the case's test name then stays the same from run to run (its
// bytes would hold an address), so CTest can learn how long it takes.
void PrintTo(const UndoCase& c, std::ostream* out) { *out << c.what; }

class UndoRestores : public Aids, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(UndoRestores, EachUndoReturnsExactlyToTheBoardBeforeItsMove) {
    const UndoCase c = GetParam();
    const std::string moves = std::string(levelSolution(c.level)).substr(0, c.count);
    load(c.level);
    std::vector<solver::SettledState> before;
    for (char letter : moves) {
        before.push_back(liveSettled());
        play(std::string(1, letter));
    }
    ASSERT_EQ(liveSettled(), modelAfter(c.level, moves)) << differences(liveSettled(), modelAfter(c.level, moves));
    for (size_t k = moves.size(); k-- > 0;) {
        SCOPED_TRACE("undoing move " + std::to_string(k) + " of " + moves);
        if (liveSettled() == before[k]) continue;  // a press that changed nothing is not kept
        ASSERT_EQ(undo(), UndoOutcome::Undone);
        const solver::SettledState now = liveSettled();
        EXPECT_EQ(now, before[k]) << differences(now, before[k]);
        EXPECT_EQ(now, modelAfter(c.level, moves.substr(0, k)));
    }
    EXPECT_EQ(undo(), UndoOutcome::NothingToUndo);
    EXPECT_EQ(liveSettled(), solver::initialState(grid(c.level), moveBudget(c.level)));
}

INSTANTIATE_TEST_SUITE_P(
    RealLevels, UndoRestores,
    ::testing::Values(UndoCase{"steps", 0, 11}, UndoCase{"multi_visit_floors", 2, 25},
                      UndoCase{"boost_chains", 7, 28}, UndoCase{"gates", 9, 29},
                      UndoCase{"slides", 10, 24}, UndoCase{"keys_and_doors", 17, 40},
                      UndoCase{"move_budget", 20, 12}, UndoCase{"teleports", 22, 45},
                      UndoCase{"ice_and_keys", 23, 36}),
    [](const ::testing::TestParamInfo<UndoCase>& param) { return std::string(param.param.what); });

// Redo plays again what undo took back, as many presses as were taken back, each to the
// very board that press left (the engine's, as the settled model plays it), with the
// moves counted again.
class RedoReplays : public Aids, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(RedoReplays, EachRedoReturnsExactlyToTheBoardAfterItsMove) {
    const UndoCase c = GetParam();
    const std::string moves = std::string(levelSolution(c.level)).substr(0, c.count);
    load(c.level);
    std::vector<solver::SettledState> after;
    std::vector<int32_t> madeAfter;
    for (char letter : moves) {
        const solver::SettledState before = liveSettled();
        play(std::string(1, letter));
        if (liveSettled() == before) continue;  // a press that changed nothing is not kept
        after.push_back(liveSettled());
        madeAfter.push_back(movesMade());
    }
    for (size_t k = after.size(); k-- > 0;) ASSERT_EQ(undo(), UndoOutcome::Undone);
    ASSERT_EQ(liveSettled(), solver::initialState(grid(c.level), moveBudget(c.level)));

    for (size_t k = 0; k < after.size(); ++k) {
        SCOPED_TRACE("redoing press " + std::to_string(k) + " of " + moves);
        ASSERT_EQ(redo(), RedoOutcome::Redone);
        EXPECT_EQ(liveSettled(), after[k]) << differences(liveSettled(), after[k]);
        EXPECT_EQ(movesMade(), madeAfter[k]);
    }
    EXPECT_EQ(redo(), RedoOutcome::NothingToRedo);
    EXPECT_EQ(liveSettled(), modelAfter(c.level, moves));
}

INSTANTIATE_TEST_SUITE_P(
    RealLevels, RedoReplays,
    ::testing::Values(UndoCase{"steps", 0, 11}, UndoCase{"boost_chains", 7, 28},
                      UndoCase{"gates", 9, 29}, UndoCase{"slides", 10, 24},
                      UndoCase{"keys_and_doors", 17, 40}, UndoCase{"move_budget", 20, 12},
                      UndoCase{"teleports", 22, 45}),
    [](const ::testing::TestParamInfo<UndoCase>& param) { return std::string(param.param.what); });

TEST_F(Aids, RedoRedoesOnlyAsManyPressesAsWereUndone) {
    load(1);
    play("RRR");
    EXPECT_EQ(redo(), RedoOutcome::NothingToRedo);
    ASSERT_EQ(undo(), UndoOutcome::Undone);
    ASSERT_EQ(undo(), UndoOutcome::Undone);
    EXPECT_EQ(redo(), RedoOutcome::Redone);
    EXPECT_EQ(liveSettled(), modelAfter(1, "RR"));
    EXPECT_EQ(redo(), RedoOutcome::Redone);
    EXPECT_EQ(liveSettled(), modelAfter(1, "RRR"));
    EXPECT_EQ(redo(), RedoOutcome::NothingToRedo);
    EXPECT_EQ(movesMade(), 3);
}

TEST_F(Aids, ANewMoveClearsWhatCouldBeRedone) {
    load(1);
    play("RRR");
    ASSERT_EQ(undo(), UndoOutcome::Undone);
    ASSERT_EQ(undo(), UndoOutcome::Undone);
    play("R");
    EXPECT_EQ(redo(), RedoOutcome::NothingToRedo);
    EXPECT_EQ(liveSettled(), modelAfter(1, "RR"));
    // Undo still reaches back over the new move.
    ASSERT_EQ(undo(), UndoOutcome::Undone);
    EXPECT_EQ(liveSettled(), modelAfter(1, "R"));
}

TEST_F(Aids, RestartForgetsWhatCouldBeRedone) {
    load(1);
    play("RR");
    ASSERT_EQ(undo(), UndoOutcome::Undone);
    resetLevel();
    waitForRest();
    EXPECT_EQ(redo(), RedoOutcome::NothingToRedo);
    EXPECT_EQ(liveSettled(), solver::initialState(grid(1), moveBudget(1)));
}

TEST_F(Aids, UndoAtTheStartChangesNothing) {
    load(6);
    const solver::SettledState start = liveSettled();
    EXPECT_EQ(undo(), UndoOutcome::NothingToUndo);
    EXPECT_EQ(liveSettled(), start);
}

// The fifteenth move of level 7's solution steps onto an arrow, whose boost waits half a
// second before it throws the block.
TEST_F(Aids, UndoWhileABoostWaitsIsDropped) {
    constexpr size_t kArrowStep = 14;
    load(6);
    const std::string solution = std::string(levelSolution(6));
    play(solution.substr(0, kArrowStep));
    const solver::SettledState beforeArrow = liveSettled();
    aids::playMove(*solver::directionOfLetter(solution[kArrowStep]));
    clock.advance(100);
    ASSERT_FALSE(movesEnabled.load()) << "this move should wait on an arrow";
    EXPECT_EQ(aids::undo(), UndoOutcome::Dropped);
    waitForRest();
    EXPECT_EQ(liveSettled(), modelAfter(6, solution.substr(0, kArrowStep + 1)));
    EXPECT_EQ(undo(), UndoOutcome::Undone);
    EXPECT_EQ(liveSettled(), beforeArrow);
}

TEST_F(Aids, RestartClearsTheHistoryAndTheMenuKeepsIt) {
    load(1);
    play("RRR");
    leaveLevel();
    continueGame();
    EXPECT_EQ(undo(), UndoOutcome::Undone);
    EXPECT_EQ(liveSettled(), modelAfter(1, "RR"));

    resetLevel();
    waitForRest();
    EXPECT_EQ(undo(), UndoOutcome::NothingToUndo);
    EXPECT_EQ(liveSettled(), solver::initialState(grid(1), moveBudget(1)));
}

// A sequence that loses the level: its last move strands a cell that still needs a visit.
struct DeadEndCase {
    const char* what;
    int level;
    const char* moves;
};
void PrintTo(const DeadEndCase& c, std::ostream* out) { *out << c.what; }

class DeadEnd : public Aids, public ::testing::WithParamInterface<DeadEndCase> {};

TEST_P(DeadEnd, TheNoticeShowsOnlyOnceTheLevelIsLostAndUndoRemovesIt) {
    const DeadEndCase c = GetParam();
    const std::string moves = c.moves;
    load(c.level);
    play(moves.substr(0, moves.size() - 1));
    EXPECT_FALSE(answered().deadEnd) << "the level can still be won";

    play(moves.substr(moves.size() - 1));
    EXPECT_TRUE(answered().deadEnd);

    ASSERT_EQ(undo(), UndoOutcome::Undone);
    EXPECT_FALSE(aids::view(aids::Clock::now()).deadEnd);
    EXPECT_FALSE(answered().deadEnd);
}

INSTANTIATE_TEST_SUITE_P(
    RealLevels, DeadEnd,
    ::testing::Values(DeadEndCase{"first_level", 0, "RRRRR"},
                      DeadEndCase{"arrows", 6, "LU"},
                      DeadEndCase{"ice", 10, "UURDU"},
                      DeadEndCase{"keys", 17, "DDDRRRR"},
                      DeadEndCase{"move_budget", 20, "ULU"}),
    [](const ::testing::TestParamInfo<DeadEndCase>& param) { return std::string(param.param.what); });

TEST_F(Aids, RestartTakesTheNoticeAway) {
    load(0);
    play("RRRRR");
    ASSERT_TRUE(answered().deadEnd);
    resetLevel();
    waitForRest();
    EXPECT_FALSE(answered().deadEnd);
}

// On the real engine: the hint is the next move of a solution, shown for a while; a move
// takes it away. On a lost level H brings the notice instead.
TEST_F(Aids, TheHintShowsTheFirstMoveOfASolutionBesideTheBlock) {
    load(0);
    aids::askForHint();
    aids::askForHint();  // still searching: ignored
    const auto now = aids::Clock::now();
    aids::waitForAnswers();
    aids::update(now);
    EXPECT_EQ(aids::view(now).hint, Direction::Right);
    EXPECT_EQ(aids::view(now + aids::kHintShown).hint, std::nullopt);

    play("R");
    EXPECT_EQ(aids::view(now).hint, std::nullopt);
}

// A hint not yet answered after a while shows the thinking mark, until it is.
TEST_F(Aids, AHintSlowToComeShowsTheThinkingMarkUntilItComes) {
    load(0);
    aids::askForHint();
    const auto asked = aids::Clock::now();
    EXPECT_FALSE(aids::view(asked).thinking) << "at once";
    EXPECT_TRUE(aids::view(asked + aids::kHintPatience).thinking) << "no answer applied yet";
    aids::waitForAnswers();
    aids::update(asked + aids::kHintPatience);
    const aids::AidView shown = aids::view(asked + aids::kHintPatience);
    EXPECT_FALSE(shown.thinking);
    EXPECT_EQ(shown.hint, Direction::Right);
}

TEST_F(Aids, HintOnALostLevelShowsTheNotice) {
    load(0);
    play("RRRRR");
    aids::stopAids();  // the check after the move is not needed: the hint answers too
    aids::askForHint();
    const aids::AidView shown = answered();
    EXPECT_TRUE(shown.deadEnd);
    EXPECT_EQ(shown.hint, std::nullopt);
}

} // namespace
} // namespace velmora
