#include "solver/settled_model.h"

#include "core/cell_rules.h"
#include "core/move_tables.h"
#include "core/tile_codes.h"
#include "levels/catalogue.h"

#include <algorithm>
#include <cstring>

namespace velmora::solver {
namespace {

// One gate tick as a table over every byte code, so that a tick is one lookup per cell.
constexpr std::array<uint8_t, 256> gateTickTable(bool opening) {
    std::array<uint8_t, 256> table{};
    for (int32_t code = 0; code < 256; ++code)
        table[static_cast<size_t>(code)] = static_cast<uint8_t>(rules::afterGateTick(code, opening));
    return table;
}
inline constexpr std::array<uint8_t, 256> kGatesOpening = gateTickTable(true);
inline constexpr std::array<uint8_t, 256> kGatesClosing = gateTickTable(false);

// One move being played out on a copy of the board, in the order the engine's workers
// write it once each has had its time. Every code written comes from core's cell rules.
class MoveRun {
public:
    MoveRun(const SettledState& state, const TeleportPairs& pairs)
        : s_(state), pairs_(pairs), startCell_(state.player) {}

    SettledState& state() { return s_; }
    int32_t at(int cell) const { return s_.code(cell); }
    void put(int cell, int32_t code) {
        if (!isOnBoard(cell)) return;
        s_.cells[static_cast<size_t>(cell)] = static_cast<uint8_t>(code);
        if (written_ < kTracked) writtenCells_[written_] = static_cast<int16_t>(cell);
        ++written_;
    }
    void moveTo(int cell) { s_.player = static_cast<int16_t>(cell); }

    void step(int to, int32_t code) {
        if (tile::isKey(code)) {
            takeKey(code);
            openDoors(s_.keys);
        }
        leave(s_.player);
        moveTo(to);
    }

    void teleport(Direction d) {
        const size_t count = std::min(pairs_.entries.size(), pairs_.exits.size());
        for (size_t j = 0; j < count; ++j) {
            if (s_.player + offsetOf(d) != pairs_.entries[j]) continue;
            const int onward = rules::teleportArrival(pairs_.exits[j], d);
            if (onward < 0) continue;
            leave(s_.player);
            moveTo(onward);
        }
    }

    // The block's cell takes its occupied form, or a slide carries the block on.
    void land(Direction d) {
        const int32_t code = at(s_.player);
        if (rules::startsSlide(code))
            slide(d);
        else
            put(s_.player, tile::occupy(code));
    }

    void tickGates() {
        s_.movesLeft = static_cast<int8_t>(rules::afterCountedMove(s_.movesLeft));
        if (holdsGates()) {
            const auto& tick = s_.gatePhase ? kGatesOpening : kGatesClosing;
            for (auto& cell : s_.cells) cell = tick[cell];
        }
        s_.gatePhase = !s_.gatePhase;
    }

    void boost(Direction d) {
        const int start = s_.player;
        int last = start;
        bool slippery = false;
        for (int32_t code = at(neighbourOf(last, d)); rules::isBoostCrossing(code);
             code = at(neighbourOf(last, d))) {
            last = neighbourOf(last, d);
            slippery = rules::boostLeavesSlippery(code);
            if (tile::isKey(code)) {
                takeKey(code);
                rules::KeyLetters letter{};
                letter[static_cast<size_t>(rules::keyLetter(code))] = true;
                openDoors(letter);
            }
            put(last, rules::boostCrossed(code));
        }
        const int stop = neighbourOf(last, d);
        const int32_t stopCode = at(stop);
        if (rules::redirectsBoost(stopCode, d)) {
            moveTo(stop);
            put(start, rules::kUsedArrow);
            boost(rules::arrowDirection(stopCode));
            return;
        }
        put(last, rules::boostLanding(slippery));
        moveTo(last);
        put(start, rules::kUsedArrow);
        leave(start);
    }

    void slide(Direction d) {
        const int start = s_.player;
        put(start, rules::slideStartLeaves(at(start)));
        int last = start;
        for (int32_t code = at(neighbourOf(last, d)); rules::slidePassesOver(code);
             code = at(neighbourOf(last, d))) {
            last = neighbourOf(last, d);
            put(last, rules::slidePassed(code));
        }
        put(last, rules::slideResting(at(last)));

        const int stop = neighbourOf(last, d);
        const int32_t code = at(stop);
        const rules::SlideEnd end = rules::slideEndOn(code);
        int settled = start;
        if (end == rules::SlideEnd::InFront) {
            moveTo(last);
        } else if (end == rules::SlideEnd::Arrow) {
            put(last, tile::IceTrailFirst);
            moveTo(stop);
            boost(rules::arrowDirection(code));
            put(rules::slideEntryCell(start, d), tile::IceTrailFirst);
            settled = s_.player;
        } else {
            if (tile::isKey(code)) {
                takeKey(code);
                openDoors(s_.keys);
            }
            put(stop, tile::occupy(code));
            if (rules::slideClearsLastPassed(end, d)) put(last, tile::IceTrailFirst);
            moveTo(stop);
        }
        leave(settled);
    }

    // What every timed change leaves once it has run its course. The board came in settled
    // and a gate tick or an opened door writes only settled codes, so only the cells this
    // move wrote and the block's cells before and after can be unsettled.
    void settle() {
        const auto settleCell = [this](int cell) {
            s_.cells[static_cast<size_t>(cell)] =
                static_cast<uint8_t>(rules::settledCode(at(cell), cell == s_.player));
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
    // Most levels have no gate: a quick look spares them the tick's pass over the board.
    bool holdsGates() const {
        constexpr std::array<int32_t, 4> kTurning{tile::GateClosed, tile::GateOpen, tile::IceGateA, tile::IceGateB};
        return std::any_of(kTurning.begin(), kTurning.end(), [this](int32_t code) {
            return std::memchr(s_.cells.data(), code, s_.cells.size()) != nullptr;
        });
    }

    // The first step of a settle run on a cell the block has left.
    void leave(int cell) { put(cell, rules::leftBehind(at(cell))); }

    void takeKey(int32_t key) { s_.keys[static_cast<size_t>(rules::keyLetter(key))] = true; }

    void openDoors(const rules::KeyLetters& open) {
        for (auto& cell : s_.cells) cell = static_cast<uint8_t>(rules::withDoorsOpened(cell, open));
    }

    static constexpr size_t kTracked = 64;

    SettledState s_;
    const TeleportPairs& pairs_;
    int startCell_;
    std::array<int16_t, kTracked> writtenCells_;
    size_t written_ = 0;
};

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

SettledState initialState(int level) {
    CellCodes codes{};
    const LevelGrid& stored = grid(level);
    std::transform(stored.begin(), stored.end(), codes.begin(), [](int32_t v) { return v - 1; });
    return stateFromCodes(codes, moveBudget(level));
}

std::optional<MoveOutcome> applyMove(const SettledState& state, Direction d,
                                     const TeleportPairs& pairs) {
    // Like the engine, only the index is checked: right from the last column enters the
    // first column of the next row.
    const int to = state.player + offsetOf(d);
    if (state.movesLeft == 0 || !isOnBoard(to)) return std::nullopt;
    MoveRun run(state, pairs);
    const int32_t code = run.at(to);
    bool counted = true;
    if (rules::isInStepSet(code, d)) {
        run.step(to, code);
        run.land(d);
        run.tickGates();
    } else if (tile::isArrow(code)) {
        run.moveTo(to);
        run.land(d);
        run.tickGates();
        run.boost(rules::arrowDirection(code));
    } else if (rules::startsSlide(code)) {
        run.moveTo(to);
        run.tickGates();  // the gate tick ends before the slide scans the board
        run.land(d);
    } else {
        counted = false;
        if (tile::isTeleporter(code)) run.teleport(d);
        run.land(d);
    }
    run.settle();
    if (run.state() == state) return std::nullopt;
    return MoveOutcome{run.state(), counted};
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
