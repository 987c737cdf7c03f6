#pragma once
// Small boards drawn as text for rules tests, and a fixture that runs the real engine on
// them through the virtual clock.
//
// Legend: the levels' own (core/tiles/board_legend.h: '.' Background, '#' Wall, 'o' Floor, 'S'
// the block's start, arrows, keys, doors, ice...), and for codes no level starts with:
// 'G' GateOpen 61, 'N' DoorC 74, 't' IceTrail 134, 'A' 'B' IceGateA, IceGateB 90, 91,
// 'w' OccupiedIce 87, '1'..'5' Crumbling.
#include "support/virtual_clock.h"

#include "core/board.h"
#include "core/move/teleport_pairs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace velmora::testing {

// The code a legend character stands for; an unknown character fails the test.
int32_t fixtureCode(char symbol);
// The legend character of a code, '?' for a code the legend lacks (where two characters
// stand for one code, the fixture's own).
char fixtureCharacter(int32_t code);

// Lays the rows with their top-left character on (column, row); cells outside keep their
// code. An 'S' becomes the block's cell.
void layBoard(std::initializer_list<std::string_view> rows, int column = 0, int row = 0);

int32_t codeAt(int column, int row);

// The cells of one row as legend characters ('?' for a code the legend lacks), so a test
// can state a whole expected row at once.
std::string readRow(int column, int row, int width);

// Fresh game state and a virtual clock for every test; at the end every worker the test
// started is stopped and waited for, and the shared hooks are put back.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // One direction key, then `ms` of virtual time.
    void press(Direction d, int ms = 100);
    void startDecay();
    void startTeleporterCycle();
    void startSparkle();

    VirtualClock clock;

private:
    const TeleportPairs* savedPairs_;
    std::function<void()> savedFlash_;
};

} // namespace velmora::testing
