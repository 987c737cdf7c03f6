#include "core/doors_and_gates.h"

#include "core/board.h"
#include "core/cell_rewrite.h"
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

// Indexed by the key's offset from KeyA.
struct KeyLetter {
    int32_t firstDoor;
    int32_t lastDoor;
    std::atomic<bool>* taken;
};

constexpr std::array<KeyLetter, 3> kKeyLetters{{
    {tile::DoorAFirst, tile::DoorALast, &keyTakenA},
    {tile::DoorBFirst, tile::DoorBLast, &keyTakenB},
    {tile::DoorCFirst, tile::DoorCLast, &keyTakenC},
}};

const KeyLetter& letterOf(int32_t keyCode) {
    return kKeyLetters[static_cast<size_t>(keyCode - tile::KeyA)];
}

// Door pieces of the opened letters become Floor, which then has to be visited.
void openDoorsOf(const std::array<bool, 3>& open) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int32_t code = board[cell].load();
        for (size_t letter = 0; letter < kKeyLetters.size(); ++letter) {
            const KeyLetter& k = kKeyLetters[letter];
            if (open[letter] && code >= k.firstDoor && code <= k.lastDoor)
                rewriteCell(cell, code, tile::Floor);
        }
    }
}

std::atomic<uint32_t> ticksStarted{0};
std::atomic<uint32_t> ticksEnded{0};

// Lowers the budget by one move; unlimited (-1) and exhausted (0) stay as they are, so a
// late tick can never turn a spent budget into an unlimited one.
void countMove() {
    int32_t left = movesLeft.load();
    if (left > 0) movesLeft.compare_exchange_strong(left, left - 1);
}

// Opening turns closed gates open and ice gates passable; closing does the reverse. A gate
// under the block holds its occupied form and is left alone.
void turnGates(bool opening) {
    const int32_t from = opening ? tile::GateClosed : tile::GateOpen;
    const int32_t to = opening ? tile::GateOpen : tile::GateClosed;
    const int32_t iceFrom = opening ? tile::IceGateA : tile::IceGateB;
    const int32_t iceTo = opening ? tile::IceGateB : tile::IceGateA;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int32_t code = board[cell].load();
        if (code == from) rewriteCell(cell, code, to);
        else if (code == iceFrom) rewriteCell(cell, code, iceTo);
    }
}

} // namespace

void takeKey(int32_t keyCode) { letterOf(keyCode).taken->store(true); }

void openDoors() {
    if (!runLevelIsCurrent()) return;
    openDoorsOf({keyTakenA.load(), keyTakenB.load(), keyTakenC.load()});
    publishPickup();
}

void openDoorsOfKey(int32_t keyCode) {
    std::array<bool, 3> open{};
    open[static_cast<size_t>(keyCode - tile::KeyA)] = true;
    openDoorsOf(open);
}

void tickGates() {
    awaitLeftCellMarks();
    if (runLevelIsCurrent()) {
        countMove();
        const bool opening = gatePhase.load();
        turnGates(opening);
        gatePhase.store(!opening);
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
