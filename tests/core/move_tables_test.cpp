#include "core/move_tables.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora {
namespace {

std::set<int32_t> codesWhere(bool (*test)(int32_t, Direction), Direction d) {
    std::set<int32_t> codes;
    for (int32_t code = -1; code <= tile::HighestCode + 10; ++code)
        if (test(code, d)) codes.insert(code);
    return codes;
}

TEST(StepSet, IsTheSharedFloorsPlusTheOneWayFloorsOfEachDirection) {
    const std::set<int32_t> shared{6, 24, 61, 80, 81, 82, 83, 84, 85};
    struct Case { Direction d; std::set<int32_t> entryFloors; };
    const Case cases[] = {
        {Direction::Down, {36, 40, 43, 45, 47, 48, 49}},
        {Direction::Up, {37, 41, 42, 45, 46, 47, 49}},
        {Direction::Right, {39, 42, 43, 44, 46, 47, 48}},
        {Direction::Left, {38, 40, 41, 44, 46, 48, 49}},
    };
    for (const auto& c : cases) {
        std::set<int32_t> expected = shared;
        expected.insert(c.entryFloors.begin(), c.entryFloors.end());
        EXPECT_EQ(codesWhere(&rules::isInStepSet, c.d), expected)
            << "direction " << rules::indexOf(c.d);
    }
}

TEST(EntryFloors, AreTheFourteenProperSubsetsOfTheDirectionsEachOnce) {
    std::set<uint8_t> seen(rules::kEntryFloorSides.begin(), rules::kEntryFloorSides.end());
    EXPECT_EQ(seen.size(), 14u);
    EXPECT_EQ(seen.count(0), 0u);
    EXPECT_EQ(seen.count(rules::kL | rules::kU | rules::kR | rules::kD), 0u);
}

TEST(RunSets, StopAndLandWhereTheRulesSay) {
    struct Case { int32_t code; bool startsSlide, passed, slideLands, boostCrosses; };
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
    EXPECT_EQ(rules::arrowOf(Direction::Down), tile::ArrowDown);
}

} // namespace
} // namespace velmora
