#include "solver/settled_model.h"

#include "core/move_tables.h"
#include "core/tile_codes.h"
#include "levels/catalogue.h"

#include <algorithm>

namespace velmora::solver {
namespace {

constexpr int32_t kCrumbleStart = tile::CrumblingFirst;

// One move being played out on a copy of the board, in the order the engine's workers
// write it once each has had its time.
class MoveRun {
public:
    MoveRun(const SettledState& state, const TeleportPairs& pairs) : s_(state), pairs_(pairs) {}

    SettledState& state() { return s_; }
    int32_t at(int cell) const { return s_.code(cell); }
    void put(int cell, int32_t code) {
        if (isOnBoard(cell)) s_.cells[static_cast<size_t>(cell)] = static_cast<uint8_t>(code);
    }

    void step(int to, int32_t code) {
        if (tile::isKey(code)) {
            takeKey(code);
            openDoors();
        }
        leave(s_.player);
        s_.player = static_cast<int16_t>(to);
    }

    void teleport(Direction d) {
        const size_t count = std::min(pairs_.entries.size(), pairs_.exits.size());
        for (size_t j = 0; j < count; ++j) {
            if (s_.player + offsetOf(d) != pairs_.entries[j]) continue;
            const int onward = neighbourOf(pairs_.exits[j], d);
            if (onward < 0) continue;
            leave(s_.player);
            s_.player = static_cast<int16_t>(onward);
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
        if (s_.movesLeft > 0) --s_.movesLeft;
        const bool opening = s_.gatePhase;
        for (auto& cell : s_.cells) {
            if (opening && cell == tile::GateClosed) cell = tile::GateOpen;
            else if (opening && cell == tile::IceGateA) cell = tile::IceGateB;
            else if (!opening && cell == tile::GateOpen) cell = tile::GateClosed;
            else if (!opening && cell == tile::IceGateB) cell = tile::IceGateA;
        }
        s_.gatePhase = !opening;
    }

    void boost(Direction d) {
        const int start = s_.player;
        int last = start;
        bool slippery = false;
        for (;;) {
            const int next = neighbourOf(last, d);
            const int32_t code = next < 0 ? tile::Wall : at(next);
            if (!rules::isBoostCrossing(code)) break;
            slippery = rules::isBoostIce(code);
            put(next, crossed(code));
            last = next;
        }
        const int stop = neighbourOf(last, d);
        const int32_t stopCode = stop < 0 ? tile::Wall : at(stop);
        if (tile::isArrow(stopCode) && rules::arrowDirection(stopCode) != d) {
            s_.player = static_cast<int16_t>(stop);
            put(start, kCrumbleStart);
            boost(rules::arrowDirection(stopCode));
            return;
        }
        put(last, slippery ? tile::OccupiedIce : tile::OccupiedFloor);
        s_.player = static_cast<int16_t>(last);
        put(start, kCrumbleStart);
        leave(start);
    }

    void slide(Direction d) {
        const int start = s_.player;
        if (at(start) == tile::Ice) put(start, tile::IceTrailFirst);
        int last = start;
        int next = neighbourOf(start, d);
        while (next >= 0 && rules::slidePassesOver(at(next))) {
            if (tile::isIce(at(next))) put(next, tile::IceTrailFirst);
            last = next;
            next = neighbourOf(next, d);
        }
        if (tile::isIce(at(last))) put(last, tile::OccupiedIce);
        else if (at(last) == tile::IceGateB) put(last, tile::OccupiedIceGate);

        const int32_t code = next < 0 ? tile::Wall : at(next);
        int settled = start;
        if (code == tile::Floor || code == tile::EndlessFloor) {
            put(next, tile::occupy(code));
            put(last, tile::IceTrailFirst);
            s_.player = static_cast<int16_t>(next);
        } else if (code == tile::GateOpen || tile::isMultiFloor(code)) {
            put(next, tile::occupy(code));
            leaveIceBehindRightwards(last, d);
            s_.player = static_cast<int16_t>(next);
        } else if (tile::isKey(code)) {
            takeKey(code);
            openDoors();
            put(next, tile::OccupiedFloor);
            leaveIceBehindRightwards(last, d);
            s_.player = static_cast<int16_t>(next);
        } else if (tile::isArrow(code)) {
            put(last, tile::IceTrailFirst);
            s_.player = static_cast<int16_t>(next);
            boost(rules::arrowDirection(code));
            // The cell the slide was entered from turns to ice as the slide ends.
            put(start - offsetOf(d), tile::IceTrailFirst);
            settled = s_.player;
        } else {
            s_.player = static_cast<int16_t>(last);
        }
        leave(settled);
    }

    // What every timed change leaves once it has run its course.
    void settle() {
        for (int cell = 0; cell < kCellCount; ++cell) {
            int32_t code = at(cell);
            if (cell != s_.player) code = tile::vacate(code);
            if (tile::isCrumbling(code) || code == tile::OccupiedFloor) code = tile::Wall;
            else if (tile::isIceTrail(code)) code = tile::Ice;
            else if (tile::isTeleporter(code)) code = tile::TeleporterFirst;
            put(cell, code);
        }
    }

private:
    // A rightward slide onto a gate, multi-visit floor or key turns its last ice cell into a
    // trail at once, where the other directions leave it occupied for the settle run: when
    // that cell is where the slide began, it then crumbles instead of staying ice.
    void leaveIceBehindRightwards(int last, Direction d) {
        if (d == Direction::Right && at(last) == tile::OccupiedIce) put(last, tile::IceTrailFirst);
    }

    // The first step of a settle run on a cell the block has left.
    void leave(int cell) {
        const int32_t code = at(cell);
        put(cell, tile::isOccupiedForm(code) ? tile::vacate(code) : kCrumbleStart);
    }

    void takeKey(int32_t key) {
        if (key == tile::KeyA) s_.keyA = true;
        if (key == tile::KeyB) s_.keyB = true;
        if (key == tile::KeyC) s_.keyC = true;
    }

    // Doors of every letter taken so far open (a step or slide onto a key).
    void openDoors() {
        for (auto& cell : s_.cells) {
            const bool open = (s_.keyA && cell >= tile::DoorAFirst && cell <= tile::DoorALast) ||
                              (s_.keyB && cell >= tile::DoorBFirst && cell <= tile::DoorBLast) ||
                              (s_.keyC && cell >= tile::DoorCFirst && cell <= tile::DoorCLast);
            if (open) cell = tile::Floor;
        }
    }

    // Doors of one letter open (a boost crossing that letter's key).
    void openDoorsOf(int32_t key) {
        const int32_t first = tile::DoorAFirst + (key - tile::KeyA) * 6;
        for (auto& cell : s_.cells)
            if (cell >= first && cell < first + 6) cell = tile::Floor;
    }

    // The code a boost leaves on a cell it runs over.
    int32_t crossed(int32_t code) {
        if (rules::isBoostIce(code)) return tile::IceTrailFirst;
        if (tile::isKey(code)) {
            takeKey(code);
            openDoorsOf(code);
            return kCrumbleStart;
        }
        switch (code) {
        case tile::Floor: return kCrumbleStart;
        case tile::MultiFloor2:
        case tile::OccupiedMulti2: return tile::Floor;
        case tile::MultiFloor3:
        case tile::OccupiedMulti3: return tile::MultiFloor2;
        case tile::MultiFloor4:
        case tile::OccupiedMulti4: return tile::MultiFloor3;
        default: return code;  // EndlessFloor
        }
    }

    SettledState s_;
    const TeleportPairs& pairs_;
};

} // namespace

int32_t SettledState::code(int cell) const {
    return isOnBoard(cell) ? cells[static_cast<size_t>(cell)] : tile::Wall;
}

SettledState stateFromCodes(const CodeGrid& codes, int32_t moveBudget) {
    SettledState state;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int32_t code = codes[static_cast<size_t>(cell)];
        state.cells[static_cast<size_t>(cell)] = static_cast<uint8_t>(code);
        if (code == tile::OccupiedFloor) state.player = static_cast<int16_t>(cell);
    }
    state.movesLeft = static_cast<int8_t>(moveBudget);
    // The first sweeps after loading: the start crumbles under the block, wall pieces fall.
    for (auto& cell : state.cells)
        if (tile::isCrumbling(cell) || cell == tile::OccupiedFloor) cell = tile::Wall;
    return state;
}

SettledState initialState(int level) {
    CodeGrid codes{};
    const LevelGrid& stored = grid(level);
    std::transform(stored.begin(), stored.end(), codes.begin(), [](int32_t v) { return v - 1; });
    return stateFromCodes(codes, moveBudget(level));
}

std::optional<MoveOutcome> applyMove(const SettledState& state, Direction d,
                                     const TeleportPairs& pairs) {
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
        run.state().player = static_cast<int16_t>(to);
        run.land(d);
        run.tickGates();
        run.boost(rules::arrowDirection(code));
    } else if (rules::startsSlide(code)) {
        run.state().player = static_cast<int16_t>(to);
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
    mix((state.gatePhase ? 1u : 0u) | (state.keyA ? 2u : 0u) | (state.keyB ? 4u : 0u) |
        (state.keyC ? 8u : 0u));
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
