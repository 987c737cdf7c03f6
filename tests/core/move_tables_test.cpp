/*
 * Checks the rule tables by themselves, with no board or engine. Codes and directions go straight
 * into the lookup functions, and the answers are compared with values written out here.
 */
#include "core/tiles/move_tables.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora {
namespace {

// Four direction bits give 16 sets; without the empty one and the full one, 14 remain. The
// std::set drops repeats, so a duplicate would make the size fall short.
TEST(EntryFloors, AreTheFourteenProperSubsetsOfTheDirectionsEachOnce) {
    std::set<uint8_t> seen(rules::kEntryFloorSides.begin(), rules::kEntryFloorSides.end());
    EXPECT_EQ(seen.size(), 14u);
    EXPECT_EQ(seen.count(0), 0u);
    EXPECT_EQ(seen.count(rules::kL | rules::kU | rules::kR | rules::kD), 0u);
}

TEST(RunSets, StopAndLandWhereTheRulesSay) {
    struct Case { int32_t code; bool startsSlide, passed, slideLands, boostCrosses; };
    // The two ice gates are opposites: A starts a slide but is not passed over, B is passed over
    // but starts none. Occupied ice can only be crossed by a boost.
    const Case cases[] = {
        {tile::Ice, true, true, false, true},
        {tile::IceTrailFirst, true, true, false, true},
        {tile::IceTrailLast, true, true, false, true},
        {tile::OccupiedIce, false, false, false, true},
        {tile::IceGateA, true, false, false, false},
        {tile::IceGateB, false, true, false, false},
        {tile::Floor, false, false, true, true},
        {tile::EndlessFloor, false, false, true, true},
        {tile::GateOpen, false, false, true, false},
        {tile::KeyB, false, false, true, true},
        {tile::MultiFloor4, false, false, true, true},
        {tile::OccupiedMulti3, false, false, false, true},
        {tile::ArrowUp, false, false, true, false},
        {tile::OccupiedFloor, false, false, false, false},
        {40, false, false, false, false},
        {tile::TeleporterFirst, false, false, false, false},
        {tile::Wall, false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rules::startsSlide(c.code), c.startsSlide) << "code " << c.code;
        EXPECT_EQ(rules::slidePassesOver(c.code), c.passed) << "code " << c.code;
        EXPECT_EQ(rules::isSlideLanding(c.code), c.slideLands) << "code " << c.code;
        EXPECT_EQ(rules::isBoostCrossing(c.code), c.boostCrosses) << "code " << c.code;
    }
}

TEST(Arrows, MatchTheirDirectionsBothWays) {
    for (Direction d : kDirections) {
        EXPECT_EQ(rules::arrowDirection(rules::arrowOf(d)), d);
        EXPECT_EQ(offsetOf(rules::opposite(d)), -offsetOf(d));
    }
    // The round trips above would also hold if two arrows were swapped in both tables; this ties
    // one arrow to its real code.
    EXPECT_EQ(rules::arrowOf(Direction::Down), tile::ArrowDown);
}

} // namespace
} // namespace velmora
