#include "support/board_fixture.h"

#include "core/clock.h"
#include "core/events.h"
#include "core/game_state.h"
#include "core/moves.h"
#include "core/rule_workers.h"
#include "core/tile_codes.h"

#include <array>
#include <utility>

namespace velmora::testing {
namespace {

constexpr std::array<std::pair<char, int32_t>, 36> kLegend{{
    {'.', tile::Background},  {'#', tile::Wall},         {'c', tile::AltWall},
    {'o', tile::Floor},       {'S', tile::OccupiedFloor}, {'<', tile::ArrowLeft},
    {'^', tile::ArrowUp},     {'>', tile::ArrowRight},   {'v', tile::ArrowDown},
    {'x', tile::EndlessFloor}, {'b', 38},                {'g', tile::GateClosed},
    {'G', tile::GateOpen},    {'D', 62},                 {'E', 63},
    {'F', 67},                {'H', 68},                 {'I', 73},
    {'N', 74},                {'K', tile::KeyA},         {'L', tile::KeyB},
    {'M', tile::KeyC},        {'p', tile::MultiFloor2},  {'q', tile::MultiFloor3},
    {'r', tile::MultiFloor4}, {'i', tile::Ice},          {'t', tile::IceTrailFirst},
    {'j', tile::IceGateA},    {'J', tile::IceGateB},     {'T', tile::TeleporterFirst},
    {'1', 1},                 {'2', 2},                  {'3', 3},
    {'4', 4},                 {'5', 5},                  {'k', tile::OccupiedIce},
}};

} // namespace

int32_t fixtureCode(char symbol) {
    for (const auto& [key, code] : kLegend)
        if (key == symbol) return code;
    ADD_FAILURE() << "no legend entry for '" << symbol << "'";
    return tile::Background;
}

void layBoard(std::initializer_list<std::string_view> rows, int column, int row) {
    int y = row;
    for (std::string_view line : rows) {
        for (size_t x = 0; x < line.size(); ++x) {
            const int cell = cellAt(column + static_cast<int>(x), y);
            const int32_t code = fixtureCode(line[x]);
            board[cell].store(code);
            if (line[x] == 'S') {
                playerCell.store(cell);
                placePlayerBlockOn(cell);
            }
        }
        ++y;
    }
}

int32_t codeAt(int column, int row) { return board[cellAt(column, row)].load(); }

std::string readRow(int column, int row, int width) {
    std::string text;
    for (int x = column; x < column + width; ++x) {
        const int32_t code = codeAt(x, row);
        char symbol = '?';
        for (const auto& [key, legendCode] : kLegend)
            if (legendCode == code) symbol = key;
        text += symbol;
    }
    return text;
}

EngineTest::EngineTest()
    : savedPairs_(activeTeleportPairs.load()), savedFlash_(onTeleportFlash) {
    resetGameState();
}

EngineTest::~EngineTest() {
    requestEndlessStop();
    ruleWorkers().waitOneShots();
    ruleWorkers().waitTileWorkers();
    clearEndlessStop();
    activeTeleportPairs.store(savedPairs_);
    onTeleportFlash = savedFlash_;
}

void EngineTest::press(Direction d, int ms) {
    requestMove(d);
    clock.advance(ms);
}

void EngineTest::startDecay() { ruleWorkers().decayTiles.launch(); }
void EngineTest::startTeleporterCycle() { ruleWorkers().cycleTeleporters.launch(); }
void EngineTest::startSparkle() { ruleWorkers().sparkleBackground.launch(); }

} // namespace velmora::testing
