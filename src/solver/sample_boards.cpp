#include "solver/sample_boards.h"

#include "solver/search.h"

#include <random>
#include <unordered_map>

namespace velmora::solver {
namespace {

constexpr int kMostRandomKeys = 24;
constexpr int kWalks = 3000;  // enough for most levels; a level with fewer boards gives fewer
// Enough to settle every board of the catalogue: a board none of them settles is left out.
constexpr uint64_t kBestFirstSortingBudget = 1'000'000;
constexpr uint64_t kDepthFirstSortingBudget = 4'000'000;

// Depth first is quickest on most boards; best first (after a win, not the shortest one)
// settles the boards of wide rooms of ice that depth first wanders through.
Verdict sortBoard(const SettledState& board, const TeleportPairs& pairs) {
    const Verdict quick = stillWinnable(board, pairs);
    if (quick != Verdict::OverBudget) return quick;
    const Verdict near = findNearWin(board, pairs, kBestFirstSortingBudget).found;
    if (near != Verdict::OverBudget) return near;
    return stillWinnable(board, pairs, kDepthFirstSortingBudget);
}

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
    std::unordered_map<uint64_t, Verdict> known;  // every board met, sorted
    for (const SettledState& on : way) known.emplace(hashOf(on), Verdict::Yes);

    // A walk goes on from boards the level can still be won from; after a key that loses
    // it, it either takes the key back, as a player would with undo, or plays on among
    // boards that are all lost.
    SampledBoards boards;
    for (int walk = 0; walk < kWalks && (boards.winnable.size() < each || boards.lost.size() < each); ++walk) {
        const size_t from = below(way.size());
        SettledState on = way[from];
        std::vector<SettledState> walked(way.begin(), way.begin() + static_cast<std::ptrdiff_t>(from) + 1);
        bool lost = false;
        const int keys = 1 + static_cast<int>(below(kMostRandomKeys));
        for (int key = 0; key < keys; ++key) {
            const auto outcome = applyMove(on, kDirections[below(kDirections.size())], pairs);
            if (!outcome || isFinished(outcome->state)) continue;
            const auto [found, unseen] = known.try_emplace(hashOf(outcome->state), Verdict::No);
            if (unseen && !lost) found->second = sortBoard(outcome->state, pairs);
            const Verdict verdict = found->second;
            if (verdict == Verdict::No && unseen && boards.lost.size() < each) {
                boards.lost.push_back(outcome->state);
                boards.lostWalks.push_back(walked);
                boards.lostWalks.back().push_back(outcome->state);
            }
            if (verdict == Verdict::Yes && unseen && boards.winnable.size() < each)
                boards.winnable.push_back(outcome->state);
            if (verdict == Verdict::OverBudget || (verdict == Verdict::No && !lost && below(2) == 0)) continue;
            on = outcome->state;
            walked.push_back(on);
            lost = verdict == Verdict::No;
        }
    }
    return boards;
}

} // namespace velmora::solver
