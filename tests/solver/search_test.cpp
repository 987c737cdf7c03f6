#include "solver/search.h"

#include "levels/catalogue.h"
#include "levels/level_text.h"

#include "support/stored_solutions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::solver {
namespace {

SettledState boardOf(const std::vector<std::string>& rows) {
    std::string text;
    for (int row = 0; row < kRows; ++row) {
        std::string line(kColumns, '.');
        if (row >= 1 && row <= static_cast<int>(rows.size()))
            line.replace(1, rows[static_cast<size_t>(row - 1)].size(), rows[static_cast<size_t>(row - 1)]);
        text += line + "\n";
    }
    return stateFromCodes(parseLevelText(text), -1);
}

TEST(Search, FindsAWayRoundARing) {
    // Either way round finishes the ring: a choice, but no wrong turn.
    const SettledState start = boardOf({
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
    const SettledState start = boardOf({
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
    const Solution solution = solve(boardOf({"#####", "#oSo#", "#####"}), {});
    EXPECT_FALSE(solution.solved);
    EXPECT_TRUE(solution.moves.empty());
    EXPECT_GE(solution.deadStates, 1u);
}

TEST(Search, RespectsTheMoveBudget) {
    SettledState start = boardOf({"#######", "#Soooo#", "#######"});
    start.movesLeft = 4;
    EXPECT_TRUE(solve(start, {}).solved);
    start.movesLeft = 3;
    EXPECT_FALSE(solve(start, {}).solved);
}

TEST(Search, ShortestSolutionsAreProvenAndSayWhenTheBudgetRunsOut) {
    const SettledState ring = boardOf({"#######", "#ooSoo#", "#o###o#", "#ooooo#", "#######"});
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
        {"a two-visit floor at the end", boardOf({"######", "#Soop#", "######"}), kShortestBudget,
         Verdict::Yes, 3},
        {"two arms, one always cut off", boardOf({"#####", "#oSo#", "#####"}), kShortestBudget, Verdict::No, 0},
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
    const SettledState lost = boardOf({"#####", "#oSo#", "#####"});
    EXPECT_EQ(stillWinnable(lost, {}), Verdict::No);
    EXPECT_FALSE(firstShortestMove(lost, {}));

    const SettledState hook = boardOf({"#####", "#Soo#", "###o#", "#####"});
    EXPECT_EQ(stillWinnable(hook, {}), Verdict::Yes);
    EXPECT_EQ(firstShortestMove(hook, {}), Direction::Right);
    EXPECT_FALSE(firstShortestMove(*replay(hook, {}, "RRD"), {})) << "nothing left to do";
    const SettledState big = boardOf({"##########", "#Sooooooo#", "#oooooooo#", "#oooooooo#", "##########"});
    EXPECT_EQ(stillWinnable(big, {}, 2), Verdict::OverBudget);
}

TEST(Search, StoredSolutionsFinishEveryLevelInTheModel) {
    const auto solutions = velmora::testing::storedSolutions();
    ASSERT_EQ(solutions.size(), static_cast<size_t>(kLevelCount));
    for (const auto& [level, moves] : solutions) {
        const auto end = replay(initialState(level), teleportPairs(level), moves);
        ASSERT_TRUE(end) << "level " << level;
        EXPECT_TRUE(isFinished(*end)) << "level " << level;
    }
}

} // namespace
} // namespace velmora::solver
