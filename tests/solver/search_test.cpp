#include "solver/search.h"

#include "levels/builtin/catalogue.h"

#include "support/stored_solutions.h"

#include "support/drawn_state.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace velmora::solver {
namespace {

using velmora::testing::drawnState;

TEST(Search, FindsAWayRoundARing) {
    // Either way round finishes the ring: a choice, but no wrong turn.
    const SettledState start = drawnState({
        "#######",
        "#ooSoo#",
        "#o###o#",
        "#ooooo#",
        "#######",
    });
    const Solution solution = solve(start, {});
    ASSERT_TRUE(solution.solved);
    EXPECT_EQ(solution.countedMoves, static_cast<int>(solution.moves.size()));
    EXPECT_TRUE(isFinished(*replay(start, {}, solution.moves)));

    const Difficulty rating = rateSolution(start, {}, solution);
    EXPECT_EQ(rating.choicePoints, 1);
    EXPECT_EQ(rating.decisions, 0);
}

TEST(Search, CountsADecisionWhereAWrongTurnStrandsTheBlock) {
    // Right, right, then down would cut off the far corner; the rating must see that trap.
    const SettledState start = drawnState({
        "######",
        "#Sooo#",
        "##ooo#",
        "######",
    });
    const Solution solution = solve(start, {});
    ASSERT_TRUE(solution.solved);
    EXPECT_TRUE(isFinished(*replay(start, {}, solution.moves)));
    EXPECT_GE(rateSolution(start, {}, solution).decisions, 1);
}

TEST(Search, ReportsALevelWithoutSolution) {
    // Two arms from the start: whichever is taken first, the other is cut off.
    const Solution solution = solve(drawnState({"#####", "#oSo#", "#####"}), {});
    EXPECT_FALSE(solution.solved);
    EXPECT_TRUE(solution.moves.empty());
    EXPECT_GE(solution.deadStates, 1u);
}

// Any win's first key, depth first and best first: one that keeps the level winnable; none
// on a lost board; over budget, not a guess, when the search runs out.
TEST(Search, FindsTheFirstKeyOfAnyWin) {
    using Finder = AnyWin (*)(const SettledState&, const TeleportPairs&, uint64_t);
    const std::pair<const char*, Finder> finders[] = {
        {"depth first", [](const SettledState& s, const TeleportPairs& p, uint64_t b) { return findAnyWin(s, p, b); }},
        {"best first", [](const SettledState& s, const TeleportPairs& p, uint64_t b) { return findNearWin(s, p, b); }},
    };
    const SettledState trap = drawnState({"######", "#Sooo#", "##ooo#", "######"});
    for (const auto& [name, find] : finders) {
        SCOPED_TRACE(name);
        const AnyWin win = find(trap, {}, kWinnableBudget);
        ASSERT_EQ(win.found, Verdict::Yes);
        ASSERT_TRUE(win.firstMove.has_value());
        EXPECT_EQ(stillWinnable(applyMove(trap, *win.firstMove, {})->state, {}), Verdict::Yes);

        const AnyWin none = find(drawnState({"#####", "#oSo#", "#####"}), {}, kWinnableBudget);
        EXPECT_EQ(none.found, Verdict::No);
        EXPECT_EQ(none.firstMove, std::nullopt);

        EXPECT_EQ(find(trap, {}, 1).found, Verdict::OverBudget);
    }
}

// On ice, where long slides turn most keys into loops, the best-first search still finds a
// win well within its budget (the ice rink after Down, Down).
TEST(Search, TheBestFirstWinFindsAWayOnIce) {
    const TeleportPairs& pairs = teleportPairs(19);
    const auto board = replay(initialState(grid(19), moveBudget(19)), pairs, "DD");
    const AnyWin win = findNearWin(*board, pairs, 20'000);
    ASSERT_EQ(win.found, Verdict::Yes);
    ASSERT_TRUE(win.firstMove.has_value());
    EXPECT_EQ(solveShortest(applyMove(*board, *win.firstMove, pairs)->state, pairs).solved, Verdict::Yes);
}

// Stopped by a budget, the shortest search says so rather than guess, and which budget it
// was: the command line names it.
TEST(Search, TheShortestSearchSaysWhichBudgetStoppedIt) {
    const std::atomic<bool> stopped{true};
    struct Case {
        const char* why;
        uint64_t boards;
        StopFlag stop;
        TimeBudget time;
        uint64_t memory;
        SearchLimit limit;
    };
    const Case cases[] = {
        {"boards", 10, nullptr, TimeBudget::zero(), 0, SearchLimit::States},
        {"time", kShortestBudget, nullptr, TimeBudget{1}, 0, SearchLimit::Time},
        {"memory", kShortestBudget, nullptr, TimeBudget::zero(), 1u << 20, SearchLimit::Memory},
        {"a stop", kShortestBudget, &stopped, TimeBudget::zero(), 0, SearchLimit::Stopped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const ShortestSolution cut =
            solveShortest(initialState(grid(19), moveBudget(19)), teleportPairs(19), c.boards, c.stop, c.time, c.memory);
        EXPECT_EQ(cut.solved, Verdict::OverBudget);
        EXPECT_EQ(cut.stoppedBy, c.limit);
        if (c.memory != 0) {
            EXPECT_LE(cut.bytesHeld, c.memory);
        }
    }
    EXPECT_EQ(solveShortest(initialState(grid(19), moveBudget(19)), teleportPairs(19)).stoppedBy, SearchLimit::None);
}

TEST(Search, RespectsTheMoveBudget) {
    SettledState start = drawnState({"#######", "#Soooo#", "#######"});
    start.movesLeft = 4;
    EXPECT_TRUE(solve(start, {}).solved);
    start.movesLeft = 3;
    EXPECT_FALSE(solve(start, {}).solved);
}

TEST(Search, ShortestSolutionsAreProvenAndSayWhenTheBudgetRunsOut) {
    const SettledState ring = drawnState({"#######", "#ooSoo#", "#o###o#", "#ooooo#", "#######"});
    struct Case {
        const char* why;
        SettledState start;
        uint64_t budget;
        Verdict verdict;
        int length;
    };
    const Case cases[] = {
        {"a ring, either way round", ring, kShortestBudget, Verdict::Yes, 11},
        // The level ends with the block on the two-visit floor, one visit still owed.
        {"a two-visit floor at the end", drawnState({"######", "#Soop#", "######"}), kShortestBudget,
         Verdict::Yes, 3},
        {"two arms, one always cut off", drawnState({"#####", "#oSo#", "#####"}), kShortestBudget, Verdict::No, 0},
        {"a budget of one board", ring, 1, Verdict::OverBudget, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const ShortestSolution shortest = solveShortest(c.start, {}, c.budget);
        EXPECT_EQ(shortest.solved, c.verdict);
        if (c.verdict != Verdict::Yes) continue;
        EXPECT_EQ(shortest.countedMoves, c.length);
        EXPECT_TRUE(isFinished(*replay(c.start, {}, shortest.moves)));
    }
}

TEST(Search, AnswersTheAidsQuestions) {
    const SettledState lost = drawnState({"#####", "#oSo#", "#####"});
    EXPECT_EQ(stillWinnable(lost, {}), Verdict::No);
    EXPECT_FALSE(firstShortestMove(lost, {}));

    const SettledState hook = drawnState({"#####", "#Soo#", "###o#", "#####"});
    EXPECT_EQ(stillWinnable(hook, {}), Verdict::Yes);
    EXPECT_EQ(firstShortestMove(hook, {}), Direction::Right);
    EXPECT_FALSE(firstShortestMove(*replay(hook, {}, "RRD"), {})) << "nothing left to do";
    const SettledState big = drawnState({"##########", "#Sooooooo#", "#oooooooo#", "#oooooooo#", "##########"});
    EXPECT_EQ(stillWinnable(big, {}, 2), Verdict::OverBudget);
}

TEST(Search, StoredSolutionsFinishEveryLevelInTheModel) {
    const auto solutions = velmora::testing::storedSolutions();
    ASSERT_EQ(solutions.size(), static_cast<size_t>(kLevelCount));
    for (const auto& [level, moves] : solutions) {
        const auto end = replay(initialState(grid(level), moveBudget(level)), teleportPairs(level), moves);
        ASSERT_TRUE(end) << "level " << level;
        EXPECT_TRUE(isFinished(*end)) << "level " << level;
    }
}

} // namespace
} // namespace velmora::solver
