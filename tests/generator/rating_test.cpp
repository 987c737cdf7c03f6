/*
 * Scores levels for difficulty and checks that the score behaves. Each built-in level is solved,
 * its shortest route goes to measureLevel, the measures to ratingOf, and spearman compares the
 * resulting ratings with the order of the levels. The other tests check the bands, the count of
 * kinds and the rating formula on hand-made numbers, without the solver.
 */
#include "generator/rating.h"

#include "levels/builtin/catalogue.h"
#include "solver/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace velmora::generator {
namespace {

// Ranks from 1, ties sharing the mean of their places.
std::vector<double> ranks(const std::vector<double>& values) {
    // Sorts indices and not values, so that each rank can be written back at its value's original
    // place.
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return values[a] < values[b]; });
    std::vector<double> rank(values.size());
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) ++j;
        // Places i to j hold equal values and share their mean place. For {5, 7, 7} the sevens
        // have i = 1 and j = 2, so both get (1 + 2) / 2 + 1 = 2.5.
        for (size_t k = i; k <= j; ++k) rank[order[k]] = (static_cast<double>(i + j) / 2) + 1;
        i = j + 1;
    }
    return rank;
}

// The ordinary correlation taken over ranks, from -1 to 1. Both lists must have the same length
// and neither may be constant: without variance the quotient is 0 / 0.
double spearman(const std::vector<double>& a, const std::vector<double>& b) {
    const std::vector<double> ra = ranks(a);
    const std::vector<double> rb = ranks(b);
    const double ma = std::accumulate(ra.begin(), ra.end(), 0.0) / static_cast<double>(ra.size());
    const double mb = std::accumulate(rb.begin(), rb.end(), 0.0) / static_cast<double>(rb.size());
    double cov = 0, va = 0, vb = 0;
    for (size_t i = 0; i < ra.size(); ++i) {
        cov += (ra[i] - ma) * (rb[i] - mb);
        va += (ra[i] - ma) * (ra[i] - ma);
        vb += (rb[i] - mb) * (rb[i] - mb);
    }
    return cov / std::sqrt(va * vb);
}

TEST(Rating, FollowsTheOrderOfTheBuiltInLevels) {
#ifdef VELMORA_SANITIZED_BUILD
    GTEST_SKIP() << "thirty levels solved and rated: the game build's test";
#endif
    buildLevelTables();
    std::vector<double> ratings;
    std::vector<double> order;
    for (int level = 0; level < kLevelCount; ++level) {
        const solver::SettledState start = solver::initialState(grid(level), moveBudget(level));
        const solver::ShortestSolution shortest = solver::solveShortest(start, teleportPairs(level));
        ASSERT_EQ(shortest.solved, solver::Verdict::Yes) << level;
        const auto measures = measureLevel(start, teleportPairs(level), shortest.moves, shortest.countedMoves, ~0ull);
        ASSERT_TRUE(measures) << level;
        ratings.push_back(ratingOf(*measures));
        // The level number serves as the expected difficulty, so a correlation of 1 would mean
        // ratings that rise with every level.
        order.push_back(level);
    }
    EXPECT_GE(spearman(ratings, order), 0.8);
    // The first level is first steps, the last among the hardest.
    EXPECT_EQ(bandOf(ratings.front()), 1);
    EXPECT_EQ(bandOf(ratings.back()), kBands);
}

TEST(Rating, BandsFollowTheirFloors) {
    // A floor belongs to the band it opens: 14.9 is band 1, 15 is band 2. The rating of 400 shows
    // that the top band goes on far above its floor.
    const std::vector<std::pair<double, int>> cases{{0, 1}, {14.9, 1}, {15, 2}, {29.9, 2}, {30, 3}, {50, 4}, {84.9, 4}, {85, 5}, {400, 5}};
    for (const auto& [rating, band] : cases) EXPECT_EQ(bandOf(rating), band) << rating;
}

TEST(Rating, CountsEachMechanicOnce) {
    // Two door pieces of one letter are one kind; the two arrows are two.
    CodeGrid codes{};
    codes.fill(29);
    codes[1] = 62;   // door A
    codes[2] = 63;   // door A, other piece
    codes[3] = 18;   // arrow left
    codes[4] = 20;   // arrow right
    codes[5] = 6;    // plain floor: no kind
    codes[6] = 30;   // the start
    EXPECT_EQ(kindsUsed(codes), 3);
    const RatingMeasures measures{.shortest = 12, .decisions = 3, .boardsSearched = 10, .deadBoards = 5, .kinds = 2};
    // Shortest 12 adds 12 / 6 = 2 to the 3 decisions, and 5 dead boards of 10 give the factor 1 +
    // 3 x 0.5 = 2.5. The 2 kinds bring the total to 14.5, just under the floor of 15.
    EXPECT_DOUBLE_EQ(ratingOf(measures), (3 + 2.0) * 2.5 + 2);
    EXPECT_EQ(bandOf(measures), 1);
    // Exactly on the second band's floor: (4 + 6 / 6) x (1 + 3 x 1/3) + 5 = 15.
    const RatingMeasures floor{.shortest = 6, .decisions = 4, .boardsSearched = 3, .deadBoards = 1, .kinds = 5};
    EXPECT_EQ(bandOf(floor), 2);
    // One move fewer gives (4 + 5 / 6) x 2 + 5, about 14.67, which falls back to band 1.
    EXPECT_EQ(bandOf(RatingMeasures{.shortest = 5, .decisions = 4, .boardsSearched = 3, .deadBoards = 1, .kinds = 5}), 1);
}

} // namespace
} // namespace velmora::generator
