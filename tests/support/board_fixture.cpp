/*
 * Translates between text drawings and tile codes, and gives rules tests a fixture around the
 * engine's shared state. Drawn characters go through fixtureCode into the global board, and codeAt
 * and readRow bring the result back as characters, both ways using the same two legends and cellAt
 * addressing. EngineTest resets the game state before a test and ends its workers after it, while
 * press and the start methods set the engine going between those points.
 */
#include "support/board_fixture.h"

#include "core/tiles/board_legend.h"
#include "core/time/clock.h"
#include "core/time/events.h"
#include "core/game_state.h"
#include "core/move/moves.h"
#include "core/time/rule_workers.h"
#include "core/tiles/tile_codes.h"

#include <array>
#include <optional>

namespace velmora::testing {
namespace {

// Codes a level never starts with, which rules tests still need to lay or read.
// '1'..'5' are the crumbling stages; code 1 is '%' in the levels.
constexpr std::array<LegendEntry, 11> kFixtureOnlyLegend{{
    {'G', tile::GateOpen}, {'N', 74}, {'t', tile::IceTrailFirst}, {'A', tile::IceGateA},
    {'B', tile::IceGateB}, {'w', tile::OccupiedIce}, {'1', 1}, {'2', 2}, {'3', 3}, {'4', 4},
    {'5', 5},
}};

// The levels' legend first, so that where two characters stand for one code (1), readRow
// gives the later, fixture one.
template <typename Visit>
void forEachLegendEntry(Visit visit) {
    for (const LegendEntry& entry : kLevelLegend) visit(entry);
    for (const LegendEntry& entry : kFixtureOnlyLegend) visit(entry);
}

} // namespace

int32_t fixtureCode(char symbol) {
    std::optional<int32_t> found;
    forEachLegendEntry([&](const LegendEntry& entry) {
        // The first match wins, so a character listed in both legends would keep its level
        // meaning. The optional tells a missing entry from a code that happens to be 0.
        if (!found && entry.character == symbol) found = entry.code;
    });
    if (found) return *found;
    ADD_FAILURE() << "no legend entry for '" << symbol << "'";
    // ADD_FAILURE does not stop the test, so a code is still needed and the rest of the drawing
    // gets laid.
    return tile::Background;
}

void layBoard(std::initializer_list<std::string_view> rows, int column, int row) {
    int y = row;
    for (std::string_view line : rows) {
        for (size_t x = 0; x < line.size(); ++x) {
            // With column 3 and row 2, the second character of the first row lands on (4, 2). Rows
            // may differ in length, since each one writes just its own characters.
            const int cell = cellAt(column + static_cast<int>(x), y);
            const int32_t code = fixtureCode(line[x]);
            board[cell].store(code);
            if (line[x] == 'S') {
                // If a drawing holds several 'S', playerCell ends on the last one in reading
                // order.
                playerCell.store(cell);
                placePlayerBlockOn(cell);
            }
        }
        ++y;
    }
}

int32_t codeAt(int column, int row) { return board[cellAt(column, row)].load(); }

char fixtureCharacter(int32_t code) {
    char symbol = '?';
    forEachLegendEntry([&](const LegendEntry& entry) {
        if (entry.code == code) symbol = entry.character;
    });
    return symbol;
}

std::string readRow(int column, int row, int width) {
    std::string text;
    // A width of zero or less gives an empty string.
    for (int x = column; x < column + width; ++x) text += fixtureCharacter(codeAt(x, row));
    return text;
}

EngineTest::EngineTest()
    : savedPairs_(activeTeleportPairs.load()), savedFlash_(onTeleportFlash) {
    // The clock member is declared before the saved hooks, so virtual time is already installed
    // and both hooks are saved when the reset runs.
    resetGameState();
}

EngineTest::~EngineTest() {
    // The stop request has to precede the waits, and it is cleared after both so that no worker
    // being waited for misses it. The hooks go back once those waits are over. The clock member is
    // destroyed after this body, so it stays installed while the workers wind down.
    requestEndlessStop();
    ruleWorkers().waitOneShots();
    ruleWorkers().waitTileWorkers();
    clearEndlessStop();
    activeTeleportPairs.store(savedPairs_);
    onTeleportFlash = savedFlash_;
}

void EngineTest::press(Direction d, int ms) {
    requestMove(d);
    // Sleepers due exactly at the end of the span are woken too: with 100 ms, a deadline 100 ms
    // from now still counts.
    clock.advance(ms);
}

// Launching moves no virtual time, so a test must advance the clock before a pausing worker gets
// further.
void EngineTest::startDecay() { ruleWorkers().decayTiles.launch(); }
void EngineTest::startTeleporterCycle() { ruleWorkers().cycleTeleporters.launch(); }
void EngineTest::startSparkle() { ruleWorkers().sparkleBackground.launch(); }

} // namespace velmora::testing
