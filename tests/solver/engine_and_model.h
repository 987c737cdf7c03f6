#pragma once
// The real engine (its workers on the virtual clock, played until every one has finished and
// nothing crumbles any more) beside the solver's settled model, for the differential tests:
// after every key both must hold the same board, block cell, move budget, gate phase and
// finish.
#include "solver/settled_model.h"

#include "core/board.h"
#include "core/time/clock.h"
#include "core/game_state.h"
#include "core/move/moves.h"
#include "core/time/rule_workers.h"
#include "core/move/teleport_pairs.h"
#include "core/tiles/tile_codes.h"
#include "player/level_flow.h"
#include "levels/format/level_text.h"
#include "support/board_fixture.h"
#include "support/virtual_clock.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::testing {

struct Observed {
    std::vector<int32_t> cells;
    int block = 0;
    int movesLeft = 0;
    bool gatePhase = true;
    bool finished = false;
};

inline Observed ofEngine() {
    Observed seen;
    for (const auto& cell : board) seen.cells.push_back(cell.load());
    seen.block = playerCell.load();
    seen.movesLeft = movesLeft.load();
    seen.gatePhase = gatePhase.load();
    seen.finished = isLevelFinished();
    return seen;
}

inline Observed ofModel(const solver::SettledState& state) {
    Observed seen;
    for (int cell = 0; cell < kCellCount; ++cell) seen.cells.push_back(state.code(cell));
    seen.block = state.player;
    seen.movesLeft = state.movesLeft;
    seen.gatePhase = state.gatePhase;
    seen.finished = solver::isFinished(state);
    return seen;
}

inline char drawn(int32_t code, bool block) { return block ? '@' : fixtureCharacter(code); }

// The rows around the differing cells, engine beside model, and every differing cell.
inline std::string describeDifference(const Observed& engine, const Observed& model) {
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

inline bool same(const Observed& a, const Observed& b) {
    return a.cells == b.cells && a.block == b.block && a.movesLeft == b.movesLeft &&
           a.gatePhase == b.gatePhase && a.finished == b.finished;
}

// The engine with its decay worker, for one run of random play.
class Engine {
public:
    Engine() : savedPairs_(activeTeleportPairs.load()) {
        resetGameState();
        ruleWorkers().decayTiles.launch();
    }
    ~Engine() {
        requestEndlessStop();
        ruleWorkers().waitTileWorkers();
        ruleWorkers().waitOneShots();
        waitForLoadLevel();
        clearEndlessStop();
        activeTeleportPairs.store(savedPairs_);
    }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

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
    // A drawn board as codes (the start cell holds 30), laid as a level load lays it: fresh
    // rules' state, the budget, the pairs (which must outlive the play on it).
    void lay(const solver::CellCodes& codes, int32_t budget, const TeleportPairs& pairs) {
        resetGameState();
        activeTeleportPairs.store(&pairs);
        movesLeft = budget;
        for (int cell = 0; cell < kCellCount; ++cell) {
            board[cell] = codes[static_cast<size_t>(cell)];
            if (codes[static_cast<size_t>(cell)] == tile::OccupiedFloor) {
                playerCell = cell;
                placePlayerBlockOn(cell);
            }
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

    VirtualClock clock_;
    const TeleportPairs* savedPairs_;
};

// Plays one key on both; the difference when they disagree afterwards.
inline std::optional<std::string> playBoth(Engine& engine, solver::SettledState& model, Direction d,
                                           const TeleportPairs& pairs) {
    engine.press(d);
    if (const auto outcome = solver::applyMove(model, d, pairs)) model = outcome->state;
    const Observed seen = ofEngine();
    const Observed expected = ofModel(model);
    if (engine.atRest() && same(seen, expected)) return std::nullopt;
    return std::string(engine.atRest() ? "" : "  the engine never came to rest\n") +
           describeDifference(seen, expected);
}

} // namespace velmora::testing
