// The searches behind the hint and the dead-end notice, on the settled model: following
// nothing but hints finishes every level in its shortest number of moves.
#include "app/aids/aid_search.h"

#include "levels/builtin/catalogue.h"
#include "par/par.h"
#include "solver/sample_boards.h"
#include "solver/search.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace velmora::aids {
namespace {

// Presses only the hinted keys (or the solution shown's moves, which ask the same
// searches) from `state` until the level is finished; the counted moves it took.
int followHints(int level, solver::SettledState state, Question question = Question::Hint) {
    const std::atomic<bool> never{false};
    const TeleportPairs& pairs = teleportPairs(level);
    int counted = 0;
    std::string followed;
    for (int press = 0; !solver::isFinished(state) && press < 400; ++press) {
        const AidAnswer hint = answer({question, 0, level, state}, never);
        EXPECT_EQ(hint.winnable, true) << "after " << followed;
        if (!hint.firstMove) {
            ADD_FAILURE() << "no hint after " << followed;
            return -1;
        }
        const auto outcome = solver::applyMove(state, *hint.firstMove, pairs);
        if (!outcome) {
            ADD_FAILURE() << "the hint " << solver::letterOf(*hint.firstMove)
                          << " changes nothing after " << followed;
            return -1;
        }
        followed += solver::letterOf(*hint.firstMove);
        counted += outcome->counted ? 1 : 0;
        state = outcome->state;
    }
    EXPECT_TRUE(solver::isFinished(state)) << "hints followed: " << followed;
    return counted;
}

TEST(AidSearch, FollowingTheHintsFinishesEveryLevelInItsShortestNumberOfMoves) {
    for (const Question question : {Question::Hint, Question::ShowMove})
        for (int level = 0; level < kLevelCount; ++level) {
            SCOPED_TRACE("level " + std::to_string(level + 1) + (question == Question::ShowMove ? ", shown" : ""));
            EXPECT_EQ(followHints(level, solver::initialState(grid(level), moveBudget(level)), question),
                      levelPar(level));
        }
}

// Off the stored solution's way the hint comes from a shortest search: after a first key
// other than the solution's that keeps the level winnable, the hints still take the
// fewest moves from there.
TEST(AidSearch, HintsOffTheStoredWayStillTakeTheShortestRoute) {
    for (const int level : {1, 3, 9, 10, 13}) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        const TeleportPairs& pairs = teleportPairs(level);
        const solver::SettledState start = solver::initialState(grid(level), moveBudget(level));
        bool tried = false;
        for (const Direction d : kDirections) {
            if (solver::letterOf(d) == levelSolution(level).front()) continue;
            const auto outcome = solver::applyMove(start, d, pairs);
            if (!outcome) continue;
            const auto shortest = solver::solveShortest(outcome->state, pairs);
            if (shortest.solved != solver::Verdict::Yes) continue;
            EXPECT_EQ(followHints(level, outcome->state), shortest.countedMoves);
            tried = true;
        }
        EXPECT_TRUE(tried) << "no other winnable first key";
    }
}

// Proven winnable: depth first settles most boards, best first the wide rooms of ice.
bool provenWinnable(const solver::SettledState& board, const TeleportPairs& pairs) {
    if (solver::isFinished(board)) return true;
    const solver::Verdict quick = solver::stillWinnable(board, pairs);
    if (quick != solver::Verdict::OverBudget) return quick == solver::Verdict::Yes;
    return solver::findNearWin(board, pairs).found == solver::Verdict::Yes;
}

// The boards of the hint benchmark: from each one the level can still be won from, the
// hinted key keeps it winnable; no lost one is taken for winnable. The
// levels with a kind of search of their own (arrows, gates, a loop, keys, the ice rink,
// teleporters): all thirty take minutes, too long for the sanitizer builds. Those, many
// times slower, leave out the teleporters' level too: sorting its lost boards is most of the
// test's time, and the searches it runs are the same as on the others.
#ifdef VELMORA_SANITIZED_BUILD
constexpr int kBenchmarkLevels[] = {3, 7, 9, 12, 17, 19};
#else
constexpr int kBenchmarkLevels[] = {3, 7, 9, 12, 17, 19, 22};
#endif

TEST(AidSearch, FromEveryBenchmarkBoardTheHintKeepsTheLevelWinnable) {
    const std::atomic<bool> never{false};
    for (const int level : kBenchmarkLevels) {
        SCOPED_TRACE("level index " + std::to_string(level));
        const TeleportPairs& pairs = teleportPairs(level);
        const solver::SampledBoards boards =
            solver::sampleBoards(solver::initialState(grid(level), moveBudget(level)), pairs, levelSolution(level),
                                 solver::kBenchmarkSeed + static_cast<uint32_t>(level), solver::kBenchmarkBoards);
        EXPECT_FALSE(boards.winnable.empty());
        EXPECT_FALSE(boards.lost.empty());
        for (const solver::SettledState& board : boards.winnable) {
            const AidAnswer hint = answer({Question::Hint, 0, level, board}, never);
            EXPECT_EQ(hint.winnable, true);
            ASSERT_TRUE(hint.firstMove.has_value());
            const auto outcome = solver::applyMove(board, *hint.firstMove, pairs);
            ASSERT_TRUE(outcome.has_value()) << "the hinted key changes nothing";
            EXPECT_TRUE(provenWinnable(outcome->state, pairs));
        }
        // The check after each move may run out of its budget, never say "winnable".
        for (const solver::SettledState& board : boards.lost)
            EXPECT_NE(answer({Question::StillWinnable, 0, level, board}, never).winnable, true);
        // H on each lost board names the press along its walk after which no win was left.
        for (const std::vector<solver::SettledState>& walk : boards.lostWalks) {
            const AidAnswer named = answer({Question::LostMove, 0, level, walk.back(), walk}, never);
            ASSERT_TRUE(named.lostAtPress.has_value());
            const auto press = static_cast<size_t>(*named.lostAtPress);
            ASSERT_GE(press, 1u);
            ASSERT_LT(press, walk.size());
            EXPECT_TRUE(provenWinnable(walk[press - 1], pairs)) << "press " << press;
            EXPECT_FALSE(provenWinnable(walk[press], pairs)) << "press " << press;
        }
    }
}

// The ice rink after Down, Down: its 23 moves are proven shortest within the hint's budget.
TEST(AidSearch, OnTheIceRinkTheHintStartsAShortestWay) {
    constexpr int kIceRink = 19;
    const std::atomic<bool> never{false};
    const TeleportPairs& pairs = teleportPairs(kIceRink);
    const auto board = solver::replay(solver::initialState(grid(kIceRink), moveBudget(kIceRink)), pairs, "DD");
    const AidAnswer hint = answer({Question::Hint, 0, kIceRink, *board}, never);
    ASSERT_TRUE(hint.firstMove.has_value());
    const auto next = solver::applyMove(*board, *hint.firstMove, pairs);
    EXPECT_EQ(solver::solveShortest(next->state, pairs).countedMoves, 23 - (next->counted ? 1 : 0));
}

// Level 1 is lost by its fifth press when that is Right rather than Down; from a board
// already lost no press lost it.
TEST(AidSearch, TheLostPressIsTheOneAfterWhichNoWinIsLeft) {
    const std::atomic<bool> never{false};
    const TeleportPairs& pairs = teleportPairs(0);
    std::vector<solver::SettledState> walk{solver::initialState(grid(0), moveBudget(0))};
    for (const char letter : std::string("RRRRR"))
        if (const auto outcome = solver::applyMove(walk.back(), *solver::directionOfLetter(letter), pairs))
            walk.push_back(outcome->state);
    ASSERT_EQ(walk.size(), 6u);
    EXPECT_EQ(answer({Question::LostMove, 0, 0, walk.back(), walk}, never).lostAtPress, 5);
    const std::vector<solver::SettledState> fromLost(walk.begin() + 5, walk.end());
    EXPECT_EQ(answer({Question::LostMove, 0, 0, fromLost.back(), fromLost}, never).lostAtPress, 0);
}

TEST(AidSearch, ALostBoardIsAnsweredAsLostWithoutAHint) {
    const std::atomic<bool> never{false};
    const TeleportPairs& pairs = teleportPairs(0);
    const auto lost = solver::replay(solver::initialState(grid(0), moveBudget(0)), pairs, "RRRRR");
    for (const Question question : {Question::StillWinnable, Question::Hint}) {
        const AidAnswer found = answer({question, 7, 0, *lost}, never);
        EXPECT_EQ(found.version, 7u);
        EXPECT_EQ(found.winnable, false);
        EXPECT_EQ(found.firstMove, std::nullopt);
    }
}

TEST(AidSearch, AStoppedSearchGivesNoAnswerRatherThanAWrongOne) {
    const std::atomic<bool> stopped{true};
    const TeleportPairs& pairs = teleportPairs(0);
    const auto lost = solver::replay(solver::initialState(grid(0), moveBudget(0)), pairs, "RRRRR");
    const AidAnswer found = answer({Question::StillWinnable, 0, 0, *lost}, stopped);
    EXPECT_EQ(found.winnable, std::nullopt);
}

// The newest question replaces the older ones; answers come back to the asking thread.
TEST(AidSearch, OnlyTheNewestQuestionIsAnswered) {
    AidSearch search;
    const solver::SettledState start = solver::initialState(grid(0), moveBudget(0));
    for (uint64_t version = 1; version <= 5; ++version)
        search.ask({Question::StillWinnable, version, 0, start});
    search.wait();
    const auto answers = search.takeAnswers();
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back().version, 5u);
    EXPECT_EQ(answers.back().winnable, true);
    EXPECT_TRUE(search.takeAnswers().empty());
}

} // namespace
} // namespace velmora::aids
