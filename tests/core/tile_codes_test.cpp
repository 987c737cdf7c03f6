/*
 * Pins the two maps behind a cell's change of code as the block comes and goes: tile::occupy for
 * an arrival, tile::vacate for what an occupied form gives back. Two tests compare hand-written
 * pairs, and the last ties isOccupiedForm to vacate over the whole code range.
 */
#include "core/tiles/tile_codes.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Occupied forms, ice and IceGateA map to themselves, so a second arrival changes nothing. A code
// without a form of its own, even Wall, falls back to OccupiedFloor.
TEST(Occupy, TurnsEachArrivalIntoItsOccupiedForm) {
    struct Case { int32_t code, expected; };
    const Case cases[] = {
        {tile::EndlessFloor, tile::OccupiedEndless}, {tile::OccupiedEndless, tile::OccupiedEndless},
        {tile::GateOpen, tile::OccupiedGate},        {tile::MultiFloor2, tile::OccupiedMulti2},
        {tile::MultiFloor3, tile::OccupiedMulti3},   {tile::MultiFloor4, tile::OccupiedMulti4},
        {tile::Ice, tile::Ice},                      {tile::IceTrailFirst, tile::IceTrailFirst},
        {tile::IceTrailLast, tile::IceTrailLast},    {tile::IceGateA, tile::IceGateA},
        {tile::OccupiedIce, tile::OccupiedIce},      {tile::OccupiedIceGate, tile::OccupiedIceGate},
        {tile::OccupiedGate, tile::OccupiedGate},    {tile::OccupiedMulti3, tile::OccupiedMulti3},
        {tile::Wall, tile::OccupiedFloor},           {3, tile::OccupiedFloor},
        {tile::Floor, tile::OccupiedFloor},          {tile::ArrowDown, tile::OccupiedFloor},
        {tile::OccupiedFloor, tile::OccupiedFloor},  {40, tile::OccupiedFloor},
        {tile::KeyC, tile::OccupiedFloor},
    };
    for (const auto& c : cases) EXPECT_EQ(tile::occupy(c.code), c.expected) << "code " << c.code;
}

// Not a plain inverse of occupy, since leaving a multi floor uses up a visit: MultiFloor3 becomes
// OccupiedMulti3, which gives back MultiFloor2.
TEST(Vacate, RestoresOccupiedFormsAndLeavesEverythingElse) {
    struct Case { int32_t code, expected; };
    const Case cases[] = {
        {tile::OccupiedEndless, tile::EndlessFloor}, {tile::OccupiedGate, tile::GateOpen},
        {tile::OccupiedMulti2, tile::Floor},         {tile::OccupiedMulti3, tile::MultiFloor2},
        {tile::OccupiedMulti4, tile::MultiFloor3},   {tile::OccupiedIce, tile::IceTrailFirst},
        {tile::OccupiedIceGate, tile::IceGateA},     {tile::OccupiedFloor, tile::OccupiedFloor},
        {5, 5},                                      {tile::IceTrailFirst, tile::IceTrailFirst},
    };
    for (const auto& c : cases) EXPECT_EQ(tile::vacate(c.code), c.expected) << "code " << c.code;
}

// OccupiedFloor does not count as an occupied form here, because vacate returns it unchanged.
TEST(OccupiedForms, AreExactlyTheCodesVacateRestores) {
    for (int32_t code = 0; code <= tile::HighestCode; ++code)
        EXPECT_EQ(tile::isOccupiedForm(code), tile::vacate(code) != code) << "code " << code;
}

} // namespace
} // namespace velmora
