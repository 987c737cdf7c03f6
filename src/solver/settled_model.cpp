#include "solver/settled_model.h"

#include "core/tiles/cell_rules.h"
#include "core/move/gate_tick.h"
#include "core/move/move_sequence.h"
#include "core/tiles/move_tables.h"
#include "core/tiles/tile_codes.h"

#include <algorithm>
#include <cstring>

namespace velmora::solver {
namespace {

// One move being played out on a copy of a settled board: the settled model's board for the
// move sequence of core/move/move_sequence.h. What the engine does at once, it does at once; what
// the engine leaves to a later worker (the boost of an arrow stepped onto, the slide of a
// landing on ice) runs once the key's own part has ended, as the engine's does after the
// gate tick of its move; and settle() leaves the board as every timed change leaves it.
// It has no rules of its own: the sequence writes every code.
class MoveRun {
public:
    MoveRun(const SettledState& state, const TeleportPairs& pairs, Direction key, MovePath* path = nullptr)
        : s_(state), pairs_(pairs), startCell_(state.player), key_(key), path_(path) {}

    const SettledState& state() const { return s_; }
    // The move used a move and turned the gates.
    bool counted() const { return counted_; }

    // ---- moves::MoveBoard
    int32_t code(int cell) const { return s_.code(cell); }
    int player() const { return s_.player; }
    int32_t movesLeft() const { return s_.movesLeft; }
    bool movesEnabled() const { return true; }
    bool slippery() const { return slippery_; }
    const TeleportPairs& teleportPairs() const { return pairs_; }
    void write(int cell, int32_t code) {
        if (!isOnBoard(cell)) return;
        s_.cells[static_cast<size_t>(cell)] = static_cast<uint8_t>(code);
        if (written_ < kTracked) writtenCells_[written_] = static_cast<int16_t>(cell);
        ++written_;
    }
    void setPlayer(int cell) {
        if (path_) trace(s_.player, cell);
        s_.player = static_cast<int16_t>(cell);
    }
    void placeBlock(int) {}
    void setSlippery(bool on) { slippery_ = on; }
    void takeKey(int32_t key) { s_.keys[static_cast<size_t>(rules::keyLetter(key))] = true; }

    void openDoors() { openDoorsOf(s_.keys); }
    void launchOpenDoors() { openDoors(); }
    void openDoorsOfKey(int32_t key) {
        rules::KeyLetters letter{};
        letter[static_cast<size_t>(rules::keyLetter(key))] = true;
        openDoorsOf(letter);
    }
    // The first step of a settle run on a cell the block has left; comeToRest() does the rest.
    void startSettle(int leftCell) { settle(leftCell); }
    void settle(int leftCell) { write(leftCell, rules::leftBehind(code(leftCell))); }
    void awaitSettleMarks() {}
    void launchBoost(Direction d) { launched_ = {Launched::Boost, d}; }
    void launchSlide(Direction d, bool) { launched_ = {Launched::Slide, d}; }
    void countMove() {
        counted_ = true;
        moves::tickGates(*this);
    }

    // ---- moves::GateBoard: a tick writes settled codes, so its cells need no settling
    bool gatePhase() const { return s_.gatePhase; }
    void lowerMovesLeft(int32_t, int32_t counted) { s_.movesLeft = static_cast<int8_t>(counted); }
    void turnGate(int cell, int32_t, int32_t turned) {
        s_.cells[static_cast<size_t>(cell)] = static_cast<uint8_t>(turned);
    }
    void setGatePhase(bool opening) { s_.gatePhase = opening; }
    // Most levels have no gate: a quick look spares them the tick's pass over the board.
    bool mayHoldGates() const {
        return std::any_of(rules::kTurningCodes.begin(), rules::kTurningCodes.end(), [this](int32_t code) {
            return std::memchr(s_.cells.data(), code, s_.cells.size()) != nullptr;
        });
    }

    bool levelIsCurrent() { return true; }
    bool pauseBeforeBoost() { return true; }
    bool pauseBeforeSlideScan(Direction) { return true; }
    bool pauseAfterBoosts() { return true; }

    void pickedUp() {}
    void teleportFlash() {}
    void stepped() {}
    void moveMade() {}

    // ---- After the key's own part

    // The worker the key launched, if any, to its end.
    void runLaunched() {
        if (launched_.what == Launched::Nothing) return;
        if (!path_) return runWorker();
        const SettledState before = s_;
        inLaunched_ = true;
        heading_ = launched_.d;
        throwing_ = launched_.what == Launched::Boost;
        runWorker();
        traceEnd(before);
    }

    // What every timed change leaves once it has run its course. The board came in settled
    // and a gate tick or an opened door writes only settled codes, so only the cells this
    // move wrote and the block's cells before and after can be unsettled.
    void comeToRest() {
        const auto settleCell = [this](int cell) {
            s_.cells[static_cast<size_t>(cell)] =
                static_cast<uint8_t>(rules::settledCode(code(cell), cell == s_.player));
        };
        if (written_ > kTracked) {
            for (int cell = 0; cell < kCellCount; ++cell) settleCell(cell);
            return;
        }
        for (size_t i = 0; i < written_; ++i) settleCell(writtenCells_[i]);
        settleCell(startCell_);
        settleCell(s_.player);
    }

private:
    void runWorker() {
        if (launched_.what == Launched::Boost) moves::boost(*this, launched_.d);
        if (launched_.what == Launched::Slide) moves::slide(*this, launched_.d);
    }

    // The cells between the block's old and new cell. The key's own part moves the block to
    // the neighbour, or carries it through teleporters; a slide or a throw, later, runs in a
    // straight line, and a throw goes on in the direction of the arrow it stops on.
    void trace(int from, int to) {
        const auto visit = [this](int cell) {
            if (isOnBoard(cell)) path_->visited.set(static_cast<size_t>(cell));
        };
        if (!inLaunched_) {
            if (to != from + offsetOf(key_)) {
                visit(from + offsetOf(key_));
                visit(neighbourOf(to, rules::opposite(key_)));
            }
            visit(to);
            return;
        }
        if (from != to) {
            heading_ = rowOf(from) == rowOf(to) ? (to > from ? Direction::Right : Direction::Left)
                                                : (to > from ? Direction::Down : Direction::Up);
            for (int cell = neighbourOf(from, heading_); cell >= 0; cell = neighbourOf(cell, heading_)) {
                visit(cell);
                if (cell == to) break;
            }
        }
        if (tile::isArrow(code(to))) {
            heading_ = rules::arrowDirection(code(to));
            throwing_ = true;
        }
    }

    // The cell in front of the block stopped it when a throw landed (a throw ends nowhere
    // else) or a slide ended before it: on the cell where it began or on one it passed over
    // (a slide that ends on a floor has entered the cell that ended it).
    void traceEnd(const SettledState& before) {
        const int front = neighbourOf(s_.player, heading_);
        if (front < 0) return;
        if (throwing_ || s_.player == before.player || rules::slidePassesOver(before.code(s_.player)))
            path_->touched.set(static_cast<size_t>(front));
    }

    void openDoorsOf(const rules::KeyLetters& open) {
        for (auto& cell : s_.cells) cell = static_cast<uint8_t>(rules::withDoorsOpened(cell, open));
    }

    struct Launched {
        enum What : uint8_t { Nothing, Boost, Slide } what = Nothing;
        Direction d = Direction::Left;
    };

    static constexpr size_t kTracked = 64;

    SettledState s_;
    const TeleportPairs& pairs_;
    int startCell_;
    bool slippery_ = false;
    bool counted_ = false;
    Launched launched_;
    Direction key_;
    MovePath* path_;            // traced only when asked
    bool inLaunched_ = false;   // the key's own part is over
    bool throwing_ = false;     // the launched part is in a throw by an arrow
    Direction heading_ = Direction::Left;
    std::array<int16_t, kTracked> writtenCells_;
    size_t written_ = 0;
};

static_assert(moves::MoveBoard<MoveRun>);
static_assert(moves::GateBoard<MoveRun>);

// A move on a copy of the board, its path traced when asked.
std::optional<MoveOutcome> playMove(const SettledState& state, Direction d, const TeleportPairs& pairs,
                                    MovePath* path) {
    MovePath traced;
    MoveRun run(state, pairs, d, path ? &traced : nullptr);
    moves::requestMove(run, d);
    run.runLaunched();
    run.comeToRest();
    if (run.state() == state) return std::nullopt;
    if (path) {
        path->visited |= traced.visited;
        path->touched |= traced.touched;
    }
    return MoveOutcome{run.state(), run.counted()};
}

} // namespace

int32_t SettledState::code(int cell) const {
    return isOnBoard(cell) ? cells[static_cast<size_t>(cell)] : tile::Wall;
}

SettledState stateFromCodes(const CellCodes& codes, int32_t moveBudget) {
    SettledState state;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int32_t code = codes[static_cast<size_t>(cell)];
        state.cells[static_cast<size_t>(cell)] = static_cast<uint8_t>(code);
        if (code == tile::OccupiedFloor) state.player = static_cast<int16_t>(cell);
    }
    state.movesLeft = static_cast<int8_t>(moveBudget);
    // The first sweeps after loading: the start crumbles under the block, wall pieces fall.
    for (int cell = 0; cell < kCellCount; ++cell)
        state.cells[static_cast<size_t>(cell)] = static_cast<uint8_t>(
            rules::settledCode(state.cells[static_cast<size_t>(cell)], cell == state.player));
    return state;
}

SettledState initialState(const StoredCodes& stored, int32_t moveBudget) {
    CellCodes codes{};
    std::transform(stored.begin(), stored.end(), codes.begin(), [](int32_t v) { return v - 1; });
    return stateFromCodes(codes, moveBudget);
}

std::optional<MoveOutcome> applyMove(const SettledState& state, Direction d,
                                     const TeleportPairs& pairs) {
    return playMove(state, d, pairs, nullptr);
}

std::optional<MoveOutcome> applyMove(const SettledState& state, Direction d, const TeleportPairs& pairs,
                                     MovePath& path) {
    return playMove(state, d, pairs, &path);
}

bool isFinished(const SettledState& state) {
    return std::none_of(state.cells.begin(), state.cells.end(),
                        [](uint8_t code) { return tile::isUnfinished(code); });
}

uint64_t hashOf(const SettledState& state) {
    uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    for (uint8_t code : state.cells) mix(code);
    mix(static_cast<uint64_t>(state.player));
    mix(static_cast<uint64_t>(state.movesLeft + 1));
    mix((state.gatePhase ? 1u : 0u) | (state.keys[0] ? 2u : 0u) | (state.keys[1] ? 4u : 0u) |
        (state.keys[2] ? 8u : 0u));
    return hash;
}

char letterOf(Direction d) {
    constexpr char kLetters[] = {'L', 'U', 'R', 'D'};
    return kLetters[static_cast<int>(d)];
}

std::optional<Direction> directionOfLetter(char letter) {
    for (Direction d : kDirections)
        if (letterOf(d) == letter) return d;
    return std::nullopt;
}

} // namespace velmora::solver
