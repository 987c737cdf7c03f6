/*
 * Opens doors for taken keys and, once per counted move, spends from the move budget and turns the
 * timed gates. Both work by sweeping the whole board and rewriting just the cells whose code the
 * rules change. A pair of tick counters lets another thread wait until the ticks it knows of have
 * ended.
 */
#include "core/doors_and_gates.h"

#include "core/board.h"
#include "core/cell_rewrite.h"
#include "core/cell_rules.h"
#include "core/events.h"
#include "core/game_state.h"
#include "core/level_generation.h"
#include "core/rule_workers.h"
#include "core/settle.h"
#include "core/tile_codes.h"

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
    // Published once per sweep, however many doors opened.
    if (anyOpened) publish(RuleEvent::DoorOpened);
}

// Both counters only rise and are not reset with the level, so a count taken earlier stays valid
// to wait for.
std::atomic<uint32_t> ticksStarted{0};
std::atomic<uint32_t> ticksEnded{0};

// A late tick can never turn a spent budget into an unlimited one.
void countMove() {
    // The exchange succeeds only if the budget is still the one read here; a budget stored in
    // between stays as it is, and this move goes uncounted.
    int32_t left = movesLeft.load();
    const int32_t counted = rules::afterCountedMove(left);
    if (counted != left) movesLeft.compare_exchange_strong(left, counted);
}

void turnGates(bool opening) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int32_t code = board[cell].load();
        const int32_t turned = rules::afterGateTick(code, opening);
        if (turned != code) rewriteCell(cell, code, turned);
    }
}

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
        countMove();
        // Read once for the whole sweep and flipped after it, so all gates of one tick turn by the
        // same phase.
        const bool opening = gatePhase.load();
        turnGates(opening);
        gatePhase.store(!opening);
    }
    // Counted in any case: a slide of the same move waits for it.
    ticksEnded.fetch_add(1);
    ticksEnded.notify_all();
}

void startGateTick() {
    // Counted before the launch, so gateTicksStarted read right after this call already includes
    // the new tick.
    ticksStarted.fetch_add(1);
    ruleWorkers().tickGates.launch();
}

uint32_t gateTicksStarted() { return ticksStarted.load(); }

void awaitGateTicks(uint32_t count) {
    LevelReleased released;
    // The wait returns once the count differs from the value read, so a tick ending in between is
    // not missed.
    for (uint32_t ended = ticksEnded.load(); ended < count; ended = ticksEnded.load())
        ticksEnded.wait(ended);
}

} // namespace velmora
