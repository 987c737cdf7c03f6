#include "solver/sample_boards.h"

#include "solver/search.h"

#include <random>
#include <unordered_set>

namespace velmora::solver {
namespace {

constexpr int kMostRandomKeys = 6;
constexpr int kWalks = 4000;  // enough for every level; a level with fewer boards gives fewer
// Enough to settle every board of the catalogue: a board it cannot settle is left out.
constexpr uint64_t kSortingBudget = 4'000'000;

} // namespace

SampledBoards sampleBoards(const SettledState& start, const TeleportPairs& pairs, std::string_view solution,
                           uint32_t seed, size_t each) {
    // mt19937 gives the same numbers everywhere; the standard distributions need not.
    std::mt19937 random(seed);
    const auto below = [&random](size_t n) { return static_cast<size_t>(random() % n); };

    std::vector<SettledState> way{start};
    for (const char letter : solution)
        if (const auto d = directionOfLetter(letter))
            if (const auto outcome = applyMove(way.back(), *d, pairs)) way.push_back(outcome->state);
    std::unordered_set<uint64_t> seen;
    for (const SettledState& on : way) seen.insert(hashOf(on));

    SampledBoards boards;
    for (int walk = 0; walk < kWalks && (boards.winnable.size() < each || boards.lost.size() < each); ++walk) {
        SettledState on = way[below(way.size())];
        const int keys = 1 + static_cast<int>(below(kMostRandomKeys));
        for (int key = 0; key < keys; ++key) {
            const auto outcome = applyMove(on, kDirections[below(kDirections.size())], pairs);
            if (!outcome) continue;
            on = outcome->state;
            if (isFinished(on) || !seen.insert(hashOf(on)).second) continue;
            const Verdict verdict = stillWinnable(on, pairs, kSortingBudget);
            if (verdict == Verdict::Yes && boards.winnable.size() < each) boards.winnable.push_back(on);
            if (verdict == Verdict::No && boards.lost.size() < each) boards.lost.push_back(on);
        }
    }
    return boards;
}

} // namespace velmora::solver
