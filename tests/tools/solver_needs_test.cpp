/*
 * Tests which tile kinds a level introduces and whether a board can be finished without a given
 * kind. The first test asks newKinds about built-in catalogue levels; the second draws small
 * boards, turns them into settled states and compares solve with finishableWithout on the same
 * start.
 */
#include "needs.h"
#include "solver/search.h"

#include "core/tiles/tile_codes.h"
#include "levels/builtin/catalogue.h"
#include "levels/format/level_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::solver {
namespace {

// Keeps the order of the kinds, so the comparisons below check order as well as content: level 24
// must give DoorC before KeyC.
std::vector<std::string> namesOf(const std::vector<NeededKind>& kinds) {
    std::vector<std::string> names;
    for (const NeededKind& kind : kinds) names.emplace_back(kind.name);
    return names;
}

TEST(Needs, NewKindsAreThoseNoEarlierLevelHas) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(namesOf(newKinds(1)), Names{});
    EXPECT_EQ(namesOf(newKinds(3)), Names{"EndlessFloor"});
    EXPECT_EQ(namesOf(newKinds(10)), Names{"Ice"});
    // Wall pieces teach nothing.
    EXPECT_EQ(namesOf(newKinds(9)), Names{"GateClosed"});
    // Level 24's DoorB piece is not new: the kind came with level 17.
    EXPECT_EQ(namesOf(newKinds(24)), (Names{"DoorC", "KeyC"}));
    // Wall and plain floor belong to no kind, so kindOf returns an empty result for them.
    EXPECT_FALSE(kindOf(tile::Wall));
    EXPECT_FALSE(kindOf(tile::Floor));
}

// Rows drawn from the top-left corner of an otherwise empty board.
SettledState drawn(const std::vector<std::string>& rows) {
    std::string text;
    for (int row = 0; row < kRows; ++row) {
        std::string line(kColumns, '.');
        const auto index = static_cast<size_t>(row);
        // Replaces as many dots as the row has characters, which keeps the line at kColumns as
        // long as the row is no wider. "#Sxo#" fills columns 0 to 4 and leaves dots from column 5
        // on. Rows past kRows are not read.
        if (index < rows.size()) line.replace(0, rows[index].size(), rows[index]);
        text += line + '\n';
    }
    return stateFromCodes(parseLevelText(text), -1);
}

TEST(Needs, ALevelNeedsATileOnlyWhenItCannotBeFinishedWithoutIt) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int32_t code;
        bool needed;
    };
    // Endless floor, multi-visit floor and ice each appear once where they are needed and once
    // where they are not, so an answer that is the same for every board fails. In the side pocket,
    // the 'x' hangs below the row "#Soo#", which can be crossed without it.
    const std::vector<Case> cases{
        {"endless floor as the only bridge", {"#####", "#Sxo#", "#####"}, tile::EndlessFloor, true},
        {"endless floor in a side pocket", {"#####", "#Soo#", "##x##", "#####"}, tile::EndlessFloor, false},
        // The block crosses the middle cell on its way up and again on its way down.
        {"multi-visit floor where two arms meet", {"####", "##o#", "#Sp#", "##o#", "####"},
         tile::MultiFloor2, true},
        {"multi-visit floor passed on the way back", {"#####", "#Spo#", "#####"}, tile::MultiFloor2, false},
        {"ice to cross", {"#####", "#Sio#", "#####"}, tile::Ice, true},
        {"ice beside a ring", {"#####", "#Soo#", "#o#o#", "#ooo#", "#i###", "###.."}, tile::Ice, false},
        {"key that opens the only door", {"######", "#SKDo#", "######"}, tile::KeyA, true},
    };
    for (const Case& c : cases) {
        const SettledState start = drawn(c.rows);
        const auto kind = kindOf(c.code);
        // The kind is dereferenced below, so an empty one must end the test here; the two checks
        // after it let the remaining cases run.
        ASSERT_TRUE(kind) << c.what;
        // The board must be solvable with the kind present. Otherwise failing to finish without it
        // would prove nothing about the need.
        EXPECT_TRUE(solve(start, {}).solved) << c.what;
        // Needed means not finishable without, hence the negation: for the lone key and door,
        // finishableWithout must return false to match true.
        EXPECT_EQ(!finishableWithout(start, {}, *kind), c.needed) << c.what;
    }
}

} // namespace
} // namespace velmora::solver
