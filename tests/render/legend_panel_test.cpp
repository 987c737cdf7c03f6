// Where the legend's rows go: spread over the panel, and clear of a gap left for the
// countdown drawn over it.
#include "render/panels/legend_panel.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr float kPicture = 32.f;

TEST(LegendLayout, RowsFollowEachOtherDownThePanel) {
    const std::vector<float> tops = layOutLegend(6).rowTops;
    ASSERT_EQ(tops.size(), 6u);
    for (std::size_t i = 1; i < tops.size(); ++i) EXPECT_GE(tops[i] - tops[i - 1], kPicture);
}

// The countdown level's counter sits at (460, 280), 60 units high: no row's picture or
// line crosses its height, and every row still has its place.
TEST(LegendLayout, RowsLeaveTheGapFree) {
    const LegendGap gap{280.f, 348.f};
    for (std::size_t count : {1u, 3u, 6u, 9u}) {
        const std::vector<float> tops = layOutLegend(count, 0, gap).rowTops;
        EXPECT_EQ(tops.size(), count) << count << " rows";
        for (float top : tops)
            EXPECT_TRUE(top + kPicture <= gap.top || top >= gap.bottom)
                << count << " rows: a row at " << top;
    }
}

TEST(LegendLayout, RowsBeyondThePanelGetNoPlace) {
    EXPECT_LT(layOutLegend(40).rowsShown, 40u);
    EXPECT_LT(layOutLegend(40, 0, LegendGap{280.f, 348.f}).rowsShown, layOutLegend(40).rowsShown);
}

} // namespace
} // namespace velmora
