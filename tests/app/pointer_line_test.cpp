#include "app/editor/pointer_line.h"

#include "core/board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

// A namespace of its own: the test programs are compiled in batches.
namespace velmora::pointer_line_test {
namespace {

constexpr float kTile = static_cast<float>(kTileSize);

// A place in cell units: (2.5, 3.5) is the middle of column 2, row 3.
sf::Vector2f at(float column, float row) { return {column * kTile, row * kTile}; }

std::vector<int> cellsOf(std::initializer_list<std::pair<int, int>> places) {
    std::vector<int> cells;
    for (const auto& [column, row] : places) cells.push_back(cellAt(column, row));
    return cells;
}

TEST(PointerLine, AFastDragAlongARowCrossesEveryCellOnIt) {
    EXPECT_EQ(cellsCrossed(at(2.5f, 4.5f), at(9.2f, 4.7f)),
              cellsOf({{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}, {9, 4}}));
    EXPECT_EQ(cellsCrossed(at(9.2f, 4.7f), at(6.9f, 4.1f)), cellsOf({{9, 4}, {8, 4}, {7, 4}, {6, 4}}));
    EXPECT_EQ(cellsCrossed(at(5.5f, 5.5f), at(5.9f, 5.1f)), cellsOf({{5, 5}}));
}

TEST(PointerLine, ADiagonalCrossesOneCellAtATimeWithNoGap) {
    struct Case {
        sf::Vector2f from, to;
    };
    const Case cases[] = {
        {at(1.5f, 1.5f), at(6.5f, 6.5f)},   // through cell corners
        {at(1.2f, 1.7f), at(12.8f, 5.3f)},  // shallow
        {at(20.9f, 17.1f), at(18.2f, 2.4f)},  // steep, up and to the left
        {at(29.9f, 1.1f), at(0.1f, 18.9f)},   // the whole board
    };
    for (const Case& c : cases) {
        const std::vector<int> cells = cellsCrossed(c.from, c.to);
        const std::string what = std::to_string(c.from.x) + "," + std::to_string(c.from.y) + " -> " +
                                 std::to_string(c.to.x) + "," + std::to_string(c.to.y);
        ASSERT_FALSE(cells.empty()) << what;
        EXPECT_EQ(cells.front(), cellAt(static_cast<int>(c.from.x / kTile), static_cast<int>(c.from.y / kTile))) << what;
        EXPECT_EQ(cells.back(), cellAt(static_cast<int>(c.to.x / kTile), static_cast<int>(c.to.y / kTile))) << what;
        for (std::size_t i = 1; i < cells.size(); ++i)
            EXPECT_EQ(std::abs(columnOf(cells[i]) - columnOf(cells[i - 1])) + std::abs(rowOf(cells[i]) - rowOf(cells[i - 1])), 1)
                << what << ": no shared side at step " << i;
        // Every cell the path passes through is among them: sampled finely along it.
        for (int k = 0; k <= 4000; ++k) {
            const float t = static_cast<float>(k) / 4000.f;
            const sf::Vector2f p = c.from + (c.to - c.from) * t;
            const int cell = cellAt(static_cast<int>(p.x / kTile), static_cast<int>(p.y / kTile));
            EXPECT_NE(std::find(cells.begin(), cells.end(), cell), cells.end()) << what << ": misses the cell at t=" << t;
        }
    }
}

TEST(PointerLine, CellsOffTheBoardAreLeftOut) {
    // The pointer dragged out past the left edge and back onto row 2.
    EXPECT_EQ(cellsCrossed(at(1.5f, 2.5f), at(-2.5f, 2.5f)), cellsOf({{1, 2}, {0, 2}}));
    EXPECT_EQ(cellsCrossed(at(-1.5f, 2.5f), at(1.5f, 2.5f)), cellsOf({{0, 2}, {1, 2}}));
}

} // namespace
} // namespace velmora::pointer_line_test
