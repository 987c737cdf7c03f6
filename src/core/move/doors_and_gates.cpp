#include "core/move/doors_and_gates.h"

#include "core/board.h"
#include "core/tiles/cell_rewrite.h"
#include "core/tiles/cell_rules.h"
#include "core/time/events.h"
#include "core/game_state.h"
#include "core/move/gate_tick.h"
#include "core/time/level_generation.h"
#include "core/time/rule_workers.h"
#include "core/move/settle.h"
#include "core/tiles/tile_codes.h"

#include <array>
#include <atomic>

namespace velmora {
namespace {

// The taken flag of each key letter, A, B, C.
constexpr std::array<std::atomic<bool>*, 3> kKeyTaken{&keyTakenA, &keyTakenB, &keyTakenC};

void openDoorsOf(const rules::KeyLetters& open) {
    bool anyOpened = false;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int32_t code = board[cell].load();
        const int32_t opened = rules::withDoorsOpened(code, open);
        if (opened == code) continue;
        rewriteCell(cell, code, opened);
        anyOpened = true;
    }
    if (anyOpened) publish(RuleEvent::DoorOpened);
}

std::atomic<uint32_t> ticksStarted{0};
std::atomic<uint32_t> ticksEnded{0};

// The shared board for the gate tick. A late tick can never turn a spent budget into an
// unlimited one, and a gate a move has rewritten meanwhile is that move's.
struct LiveGates {
    int32_t code(int cell) const { return board[cell].load(); }
    int32_t movesLeft() const { return velmora::movesLeft.load(); }
    bool gatePhase() const { return velmora::gatePhase.load(); }
    bool mayHoldGates() const { return true; }
    void lowerMovesLeft(int32_t seen, int32_t counted) {
        velmora::movesLeft.compare_exchange_strong(seen, counted);
    }
    void turnGate(int cell, int32_t seen, int32_t turned) { rewriteCell(cell, seen, turned); }
    void setGatePhase(bool opening) { velmora::gatePhase.store(opening); }
};
static_assert(moves::GateBoard<LiveGates>);

} // namespace

void takeKey(int32_t keyCode) {
    kKeyTaken[static_cast<size_t>(rules::keyLetter(keyCode))]->store(true);
}

void openDoors() {
    if (!runLevelIsCurrent()) return;
    openDoorsOf({keyTakenA.load(), keyTakenB.load(), keyTakenC.load()});
    publishPickup();
}

void openDoorsOfKey(int32_t keyCode) {
    rules::KeyLetters open{};
    open[static_cast<size_t>(rules::keyLetter(keyCode))] = true;
    openDoorsOf(open);
}

void tickGates() {
    awaitLeftCellMarks();
    if (runLevelIsCurrent()) {
        LiveGates live;
        moves::tickGates(live);
    }
    // Counted in any case: a slide of the same move waits for it.
    ticksEnded.fetch_add(1);
    ticksEnded.notify_all();
}

void startGateTick() {
    ticksStarted.fetch_add(1);
    ruleWorkers().tickGates.launch();
}

uint32_t gateTicksStarted() { return ticksStarted.load(); }

void awaitGateTicks(uint32_t count) {
    LevelReleased released;
    for (uint32_t ended = ticksEnded.load(); ended < count; ended = ticksEnded.load())
        ticksEnded.wait(ended);
}

} // namespace velmora
