// Random play on every level, each key played twice: by the real engine (its workers on the
// virtual clock, until every one has finished and nothing crumbles any more) and by the
// solver's settled model. After every key both must hold the same board, block cell, move
// budget, gate phase and finish. The keys are the ones players press and solutions never
// do as well: into walls, into one-way floors from the closed side, on after a loss.
#include "solver/settled_model.h"

#include "core/board.h"
#include "core/clock.h"
#include "core/game_state.h"
#include "core/moves.h"
#include "core/rule_workers.h"
#include "core/tile_codes.h"
#include "levels/catalogue.h"
#include "levels/level_flow.h"
#include "levels/level_text.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string_view>
#include <string>
#include <vector>

namespace velmora {
namespace {

constexpr int kMovesPerLevel = 300;
// A try ends when the level is won, a few keys after no key changes anything any more, or
// after this many keys.
constexpr int kMovesPerTry = 60;
constexpr int kKeysAfterStuck = 3;


struct Observed {
    std::vector<int32_t> cells;
    int block = 0;
    int movesLeft = 0;
    bool gatePhase = true;
    bool finished = false;
};

Observed ofEngine() {
    Observed seen;
    for (const auto& cell : board) seen.cells.push_back(cell.load());
    seen.block = playerCell.load();
    seen.movesLeft = movesLeft.load();
    seen.gatePhase = gatePhase.load();
    seen.finished = isLevelFinished();
    return seen;
}

Observed ofModel(const solver::SettledState& state) {
    Observed seen;
    for (int cell = 0; cell < kCellCount; ++cell) seen.cells.push_back(state.code(cell));
    seen.block = state.player;
    seen.movesLeft = state.movesLeft;
    seen.gatePhase = state.gatePhase;
    seen.finished = solver::isFinished(state);
    return seen;
}

char drawn(int32_t code, bool block) {
    if (block) return '@';
    return characterOfCode(code).value_or('?');
}

// The rows around the differing cells, engine beside model, and every differing cell.
std::string describeDifference(const Observed& engine, const Observed& model) {
    std::ostringstream out;
    std::vector<int> differing;
    for (int cell = 0; cell < kCellCount; ++cell)
        if (engine.cells[static_cast<size_t>(cell)] != model.cells[static_cast<size_t>(cell)])
            differing.push_back(cell);
    int top = std::min(rowOf(engine.block), rowOf(model.block));
    int bottom = std::max(rowOf(engine.block), rowOf(model.block));
    for (int cell : differing) {
        top = std::min(top, rowOf(cell));
        bottom = std::max(bottom, rowOf(cell));
    }
    out << "engine (left) and model (right), rows " << top - 1 << ".." << bottom + 1
        << ", @ the block, ? a code without a legend character:\n";
    for (int row = std::max(0, top - 1); row <= std::min(kRows - 1, bottom + 1); ++row) {
        std::string left, right;
        for (int column = 0; column < kColumns; ++column) {
            const int cell = cellAt(column, row);
            left += drawn(engine.cells[static_cast<size_t>(cell)], cell == engine.block);
            right += drawn(model.cells[static_cast<size_t>(cell)], cell == model.block);
        }
        out << "  " << left << "   " << right << "\n";
    }
    for (int cell : differing)
        out << "  column " << columnOf(cell) << " row " << rowOf(cell) << ": engine "
            << engine.cells[static_cast<size_t>(cell)] << ", model "
            << model.cells[static_cast<size_t>(cell)] << "\n";
    out << "  block: engine column " << columnOf(engine.block) << " row " << rowOf(engine.block)
        << ", model column " << columnOf(model.block) << " row " << rowOf(model.block) << "\n"
        << "  moves left: engine " << engine.movesLeft << ", model " << model.movesLeft
        << "; gate phase: engine " << engine.gatePhase << ", model " << model.gatePhase
        << "; finished: engine " << engine.finished << ", model " << model.finished << "\n";
    return out.str();
}

bool same(const Observed& a, const Observed& b) {
    return a.cells == b.cells && a.block == b.block && a.movesLeft == b.movesLeft &&
           a.gatePhase == b.gatePhase && a.finished == b.finished;
}

// The engine with its decay worker, for one level's random play.
class Engine {
public:
    Engine() {
        resetGameState();
        ruleWorkers().decayTiles.launch();
    }
    ~Engine() {
        requestEndlessStop();
        ruleWorkers().waitTileWorkers();
        ruleWorkers().waitOneShots();
        waitForLoadLevel();
        clearEndlessStop();
    }

    void load(int level) {
        currentLevel = level;
        launchLoadLevel();
        waitForRest();
    }
    // A drawn board instead of a level.
    void lay(const std::vector<std::string_view>& rows) {
        for (size_t row = 0; row < rows.size(); ++row)
            for (size_t column = 0; column < rows[row].size(); ++column) {
                const int cell = cellAt(static_cast<int>(column), static_cast<int>(row));
                board[cell] = *codeOfCharacter(rows[row][column]);
                if (board[cell].load() == tile::OccupiedFloor) playerCell = cell;
            }
        waitForRest();
    }
    void press(Direction d) {
        requestMove(d);
        waitForRest();
    }
    bool atRest() const {
        return clock_.sleeperCount() == 1 &&
               std::none_of(board.begin(), board.end(), [](const BoardCell& cell) {
                   const int32_t code = cell.load();
                   return tile::isCrumbling(code) || tile::isIceTrail(code) ||
                          code == tile::OccupiedFloor;
               });
    }

private:
    // Every worker a key started has ended and the crumbling has run out; a chain of
    // boosts waits half a second per arrow.
    void waitForRest() {
        constexpr int kSlice = 20;
        constexpr int kLongest = 20000;
        clock_.settle();
        for (int waited = 0; waited < kLongest && !atRest(); waited += kSlice) clock_.advance(kSlice);
    }

    testing::VirtualClock clock_;
};

// Plays one key on both; false (with the failure reported) when they disagree.
bool playKey(Engine& engine, solver::SettledState& model, Direction d, const TeleportPairs& pairs,
             const std::string& context) {
    engine.press(d);
    if (const auto outcome = solver::applyMove(model, d, pairs)) model = outcome->state;
    const Observed seen = ofEngine();
    const Observed expected = ofModel(model);
    if (engine.atRest() && same(seen, expected)) return true;
    ADD_FAILURE() << context << (engine.atRest() ? "" : "\n  the engine never came to rest")
                  << "\n" << describeDifference(seen, expected);
    return false;
}

void playAtRandom(int level) {
    const unsigned seed = 7919u * static_cast<unsigned>(level + 1);
    std::mt19937 random(seed);
    const TeleportPairs& pairs = teleportPairs(level);
    Engine engine;
    engine.load(level);
    solver::SettledState model = solver::initialState(level);
    std::string keys;  // since the level was last loaded
    int stuckKeys = 0;
    for (int move = 0; move < kMovesPerLevel; ++move) {
        const Direction d = kDirections[random() % 4];
        keys += solver::letterOf(d);
        if (!playKey(engine, model, d, pairs,
                     "level " + std::to_string(level) + ", seed " + std::to_string(seed) +
                         ", keys since the load: " + keys))
            return;

        const bool stuck = std::none_of(kDirections.begin(), kDirections.end(), [&](Direction next) {
            return solver::applyMove(model, next, pairs).has_value();
        });
        stuckKeys = stuck ? stuckKeys + 1 : 0;
        if (solver::isFinished(model) || stuckKeys > kKeysAfterStuck || keys.size() >= kMovesPerTry) {
            engine.load(level);
            model = solver::initialState(level);
            keys.clear();
            stuckKeys = 0;
        }
    }
}

TEST(DifferentialPlay, EngineAndSettledModelAgreeOnRandomPlayOnEveryLevel) {
    buildLevelTables();
    for (int level = 0; level < kLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        playAtRandom(level);
    }
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// Shipped levels are walled in; a drawn board need not be. Moving right from the last
// column enters the first column of the next row, and a slide from there that hands over to
// an arrow must not turn the cell "behind" it, at the other end of the previous row, to ice.
TEST(DifferentialPlay, AgreesAtTheOpenEdgeOfADrawnBoard) {
    const std::vector<std::string_view> rows = {
        "..............................",
        "............................#S",
        "ii>o#.........................",
    };
    std::string text;
    for (int row = 0; row < kRows; ++row)
        text += std::string(row < 3 ? rows[static_cast<size_t>(row)] : std::string_view(
                                                                         "..............................")) + "\n";
    Engine engine;
    engine.lay(rows);
    solver::SettledState model = solver::stateFromCodes(parseLevelText(text), -1);
    const TeleportPairs none;
    playKey(engine, model, Direction::Right, none, "a right move off the last column");
}

} // namespace
} // namespace velmora
