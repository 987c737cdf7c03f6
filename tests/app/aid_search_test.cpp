// The searches behind the hint and the dead-end notice, on the settled model: following
// nothing but hints finishes every level in as few moves as its stored solution.
#include "app/aids/aid_search.h"

#include "levels/catalogue.h"
#include "solver/search.h"
#include "support/stored_solutions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace velmora::aids {
namespace {

int countedMoves(int level, const std::string& moves) {
    solver::SettledState state = solver::initialState(level);
    int counted = 0;
    for (char letter : moves) {
        const auto outcome =
            solver::applyMove(state, *solver::directionOfLetter(letter), teleportPairs(level));
        if (!outcome) continue;
        counted += outcome->counted ? 1 : 0;
        state = outcome->state;
    }
    return counted;
}

TEST(AidSearch, FollowingTheHintsFinishesEveryLevelInItsShortestNumberOfMoves) {
    const std::atomic<bool> never{false};
    for (const auto& [level, solution] : testing::storedSolutions()) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        const TeleportPairs& pairs = teleportPairs(level);
        const int shortest = countedMoves(level, solution);
        solver::SettledState state = solver::initialState(level);
        int counted = 0;
        std::string followed;
        for (size_t press = 0; !solver::isFinished(state) && press < 4 * solution.size(); ++press) {
            const AidAnswer hint = answer({Question::Hint, 0, state, &pairs}, never);
            ASSERT_EQ(hint.winnable, true) << "after " << followed;
            ASSERT_TRUE(hint.firstMove) << "after " << followed;
            const auto outcome = solver::applyMove(state, *hint.firstMove, pairs);
            ASSERT_TRUE(outcome) << "the hint " << solver::letterOf(*hint.firstMove)
                                 << " changes nothing after " << followed;
            followed += solver::letterOf(*hint.firstMove);
            counted += outcome->counted ? 1 : 0;
            state = outcome->state;
        }
        EXPECT_TRUE(solver::isFinished(state)) << "hints followed: " << followed;
        EXPECT_EQ(counted, shortest) << "hints followed: " << followed;
    }
}

TEST(AidSearch, ALostBoardIsAnsweredAsLostWithoutAHint) {
    const std::atomic<bool> never{false};
    const TeleportPairs& pairs = teleportPairs(0);
    const auto lost = solver::replay(solver::initialState(0), pairs, "RRRRR");
    for (const Question question : {Question::StillWinnable, Question::Hint}) {
        const AidAnswer found = answer({question, 7, *lost, &pairs}, never);
        EXPECT_EQ(found.version, 7u);
        EXPECT_EQ(found.winnable, false);
        EXPECT_EQ(found.firstMove, std::nullopt);
    }
}

TEST(AidSearch, AStoppedSearchGivesNoAnswerRatherThanAWrongOne) {
    const std::atomic<bool> stopped{true};
    const TeleportPairs& pairs = teleportPairs(0);
    const auto lost = solver::replay(solver::initialState(0), pairs, "RRRRR");
    const AidAnswer found = answer({Question::StillWinnable, 0, *lost, &pairs}, stopped);
    EXPECT_EQ(found.winnable, std::nullopt);
}

// The newest question replaces the older ones; answers come back to the asking thread.
TEST(AidSearch, OnlyTheNewestQuestionIsAnswered) {
    AidSearch search;
    const TeleportPairs& pairs = teleportPairs(0);
    const solver::SettledState start = solver::initialState(0);
    for (uint64_t version = 1; version <= 5; ++version)
        search.ask({Question::StillWinnable, version, start, &pairs});
    search.wait();
    const auto answers = search.takeAnswers();
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back().version, 5u);
    EXPECT_EQ(answers.back().winnable, true);
    EXPECT_TRUE(search.takeAnswers().empty());
}

} // namespace
} // namespace velmora::aids
