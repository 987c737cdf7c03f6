/*
 * Checks the strings shown for the tile counter, the level selection and the moves left, each from
 * a plain number and with no scene or font.
 */
#include "render/panels/hud_text.h"

#include "core/tiles/tile_codes.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(HudText, CounterLabelCountsTheVisitsStillNeeded) {
    // Only a multi-visit tile with the block on it has a label, one less than the number in its
    // name; the unoccupied MultiFloor4 gives an empty string.
    const std::pair<int32_t, const char*> cases[] = {
        {tile::OccupiedMulti4, "3"}, {tile::OccupiedMulti3, "2"}, {tile::OccupiedMulti2, "1"},
        {tile::OccupiedFloor, ""},   {tile::MultiFloor4, ""},     {tile::OccupiedIce, ""},
        {tile::OccupiedEndless, ""}, {tile::OccupiedGate, ""},
    };
    for (const auto& [code, label] : cases) EXPECT_EQ(counterLabel(code), label) << code;
}

TEST(HudText, SelectionTitleShowsTwoDigitLevelNumbers) {
    // The index counts from 0 and the title from 1, so index 8 reads 09 and index 9 is the first
    // to need no padding.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "Selection du niveau : 01"},
        {8, "Selection du niveau : 09"},
        {9, "Selection du niveau : 10"},
        {29, "Selection du niveau : 30"},
    };
    for (const auto& [index, title] : cases) EXPECT_EQ(selectionTitle(index), title);
}

TEST(HudText, LevelNumberHasNoLeadingZero) {
    EXPECT_EQ(levelNumber(0), "1");
    EXPECT_EQ(levelNumber(9), "10");
    EXPECT_EQ(levelNumber(29), "30");
}

TEST(HudText, MovesLeftUsesTwoDigitsBelowTen) {
    // Unlike the level index, the count is shown as it is, with no 1 added.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "00"}, {5, "05"}, {9, "09"}, {10, "10"}, {12, "12"},
    };
    for (const auto& [moves, text] : cases) EXPECT_EQ(movesLeftString(moves), text);
}

} // namespace
} // namespace velmora
