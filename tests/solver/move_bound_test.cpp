// The shortest search is only exact while movesStillNeeded never overestimates. Every board
// reachable on small fixtures (and on the levels small enough) is explored in full, the true
// fewest counted moves to a finish worked out backwards from the finished boards, and the
// bound held against it on each one.
#include "solver/move_bound.h"
#include "solver/search.h"

#include "levels/builtin/catalogue.h"

#include "support/drawn_state.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace velmora::solver {
namespace {

using velmora::testing::drawnState;

// The teleporters of a board, in reading order, paired first with second, third with fourth,
// each pair both ways.
TeleportPairs pairsOf(const SettledState& state) {
    std::vector<int32_t> found;
    for (int cell = 0; cell < kCellCount; ++cell)
        if (tile::isTeleporter(state.code(cell))) found.push_back(cell);
    TeleportPairs pairs;
    for (size_t i = 0; i + 1 < found.size(); i += 2) {
        pairs.entries.insert(pairs.entries.end(), {found[i], found[i + 1]});
        pairs.exits.insert(pairs.exits.end(), {found[i + 1], found[i]});
    }
    return pairs;
}

std::string keyOf(const SettledState& state) {
    std::string key(reinterpret_cast<const char*>(state.cells.data()), state.cells.size());
    key += static_cast<char>(state.player & 0xFF);
    key += static_cast<char>(state.player >> 8);
    key += static_cast<char>(state.movesLeft);
    key += static_cast<char>((state.gatePhase ? 1 : 0) | (state.keys[0] ? 2 : 0) | (state.keys[1] ? 4 : 0) |
                             (state.keys[2] ? 8 : 0));
    return key;
}

// Every board reachable from `start` and its fewest counted moves to a finish (-1: none).
struct Explored {
    std::vector<SettledState> boards;
    std::vector<int> toFinish;
    bool complete = true;
};

Explored explore(const SettledState& start, const TeleportPairs& pairs, size_t limit) {
    Explored all;
    std::unordered_map<std::string, int> seen;
    struct Move {
        int from;
        bool counted;
    };
    std::vector<std::vector<Move>> into;  // moves arriving at each board
    const auto add = [&](const SettledState& state) {
        const auto [found, added] = seen.try_emplace(keyOf(state), static_cast<int>(all.boards.size()));
        if (added) {
            all.boards.push_back(state);
            into.emplace_back();
        }
        return found->second;
    };
    add(start);
    for (size_t next = 0; next < all.boards.size(); ++next) {
        if (all.boards.size() > limit) {
            all.complete = false;
            return all;
        }
        const SettledState state = all.boards[next];
        if (isFinished(state)) continue;
        for (Direction d : kDirections)
            if (const auto outcome = applyMove(state, d, pairs))
                into[static_cast<size_t>(add(outcome->state))].push_back({static_cast<int>(next), outcome->counted});
    }
    // Backwards from the finished boards, free moves first (0-1 breadth first).
    all.toFinish.assign(all.boards.size(), -1);
    std::deque<int> queue;
    for (size_t i = 0; i < all.boards.size(); ++i)
        if (isFinished(all.boards[i])) {
            all.toFinish[i] = 0;
            queue.push_back(static_cast<int>(i));
        }
    while (!queue.empty()) {
        const int on = queue.front();
        queue.pop_front();
        for (const Move& move : into[static_cast<size_t>(on)]) {
            const int reached = all.toFinish[static_cast<size_t>(on)] + (move.counted ? 1 : 0);
            int& known = all.toFinish[static_cast<size_t>(move.from)];
            if (known >= 0 && known <= reached) continue;
            known = reached;
            if (move.counted)
                queue.push_back(move.from);
            else
                queue.push_front(move.from);
        }
    }
    return all;
}

void expectBoundHolds(const SettledState& start, const TeleportPairs& pairs, size_t limit) {
    const Explored all = explore(start, pairs, limit);
    ASSERT_TRUE(all.complete) << "more than " << limit << " boards";
    int tight = 0;
    for (size_t i = 0; i < all.boards.size(); ++i) {
        const int bound = movesStillNeeded(all.boards[i], pairs);
        const int truth = all.toFinish[i];
        if (truth < 0) continue;  // lost: any bound will do
        ASSERT_LE(bound, truth) << "board " << i << " of " << all.boards.size();
        tight += bound == truth ? 1 : 0;
    }
    const ShortestSolution shortest = solveShortest(start, pairs);
    if (all.toFinish[0] < 0) {
        EXPECT_EQ(shortest.solved, Verdict::No);
    } else {
        ASSERT_EQ(shortest.solved, Verdict::Yes);
        EXPECT_EQ(shortest.countedMoves, all.toFinish[0]);
        EXPECT_GT(tight, 0) << "the bound meets the truth at least next to the finish";
    }
}

TEST(MoveBound, NeverOverestimatesOnFixtureBoards) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"endless and multi-visit floors round a ring", {"#######", "#Soxpo#", "#o###o#", "#oqxoo#", "#######"}},
        {"arrows whose lines cross the floors", {"########", "#Soo>o##", "#o###oo#", "#^ooo<o#", "########"}},
        {"ice that slides onto floors and an arrow", {"########", "#Soiio##", "#o##iiv#", "#ooiioo#", "########"}},
        {"two halves joined only by teleporters", {"##########", "#Sxo#Txo##", "#oTx#oox##", "##########"}},
        {"a key that opens a door row", {"#######", "#SoKoo#", "#DDD#o#", "#ooooo#", "#######"}},
        {"a key that must be taken to reach the rest", {"######", "#SoKo#", "#D##o#", "#oooo#", "######"}},
        {"one-way floors and a gate", {"#######", "#Sohog#", "#o###o#", "#ooeoo#", "#######"}},
        {"no way to finish", {"#####", "#oSo#", "#####"}},
        // Ice with nothing to turn a cell back to ice: each slide is one counted move along
        // a line, and crumbled ice gives new places to stop.
        {"a rink with a pillar and a two-visit floor", {"########", "#Siiio##", "#ii#iio#", "#oiipii#", "#iioiii#", "########"}},
        {"ice beside a key, its door and a gate", {"########", "#SiiK#o#", "#i##iDo#", "#oiigio#", "########"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SettledState start = drawnState(c.rows);
        expectBoundHolds(start, pairsOf(start), 200'000);
    }
}

TEST(MoveBound, NeverOverestimatesOnTheSmallLevels) {
    for (int level : {0, 1, 3, 4, 10, 13, 20, 21}) {
        SCOPED_TRACE("level " + std::to_string(level));
        expectBoundHolds(initialState(grid(level), moveBudget(level)), teleportPairs(level), 200'000);
    }
}

TEST(MoveBound, SaysWhenTheLevelIsLost) {
    // A floor walled off from the block.
    const SettledState start = drawnState({"#######", "#oSoo#o", "#######"});
    EXPECT_EQ(movesStillNeeded(start, {}), kNoFinish);
    EXPECT_EQ(movesStillNeeded(drawnState({"#####", "#Soo#", "#####"}), {}), 2);
    // Two floors that can each only be the last one entered.
    EXPECT_EQ(movesStillNeeded(drawnState({"#######", "#ooSoo#", "#######"}), {}), kNoFinish);
}

} // namespace
} // namespace velmora::solver
