#include "core/move/live_board.h"

#include "core/move/doors_and_gates.h"
#include "core/time/events.h"
#include "core/game_state.h"
#include "core/time/level_generation.h"
#include "core/move/move_count.h"
#include "core/move/move_sequence.h"
#include "core/tiles/move_tables.h"
#include "core/time/rule_workers.h"
#include "core/move/settle.h"

#include <array>
#include <atomic>

namespace velmora {

static_assert(moves::MoveBoard<LiveBoard>);

namespace {

// The gate ticks each direction's slide waits for, written before its launch.
std::array<std::atomic<uint32_t>, 4> ticksBeforeScan{};

// A slide starts after a short pause, and then also waits by count for the gate tick of its
// own move, which must have turned the gates before the slide looks at them.
constexpr int kSlideStartWaitMs = 1;
// A boost waits this long on its arrow, moves held off meanwhile.
constexpr int kBoostWaitMs = 500;
// After the boosts a slide handed over to, before the cell behind the ice turns to ice.
constexpr int kAfterBoostWaitMs = 10;

} // namespace

int32_t LiveBoard::code(int cell) const { return cellCode(cell); }
int LiveBoard::player() const { return playerCell.load(); }
int32_t LiveBoard::movesLeft() const { return velmora::movesLeft.load(); }
bool LiveBoard::movesEnabled() const { return velmora::movesEnabled.load(); }
bool LiveBoard::slippery() const { return velmora::slippery.load(); }
const TeleportPairs& LiveBoard::teleportPairs() const { return *activeTeleportPairs.load(); }
void LiveBoard::write(int cell, int32_t code) { board[cell].store(code); }
void LiveBoard::setPlayer(int cell) { playerCell.store(cell); }
void LiveBoard::placeBlock(int cell) { placePlayerBlockOn(cell); }
void LiveBoard::setSlippery(bool on) { velmora::slippery.store(on); }
void LiveBoard::takeKey(int32_t key) { velmora::takeKey(key); }

// Nested in a slide: to completion, in the slide's worker.
void LiveBoard::openDoors() { velmora::openDoors(); }
void LiveBoard::launchOpenDoors() { ruleWorkers().openDoors.launch(); }
void LiveBoard::openDoorsOfKey(int32_t key) { velmora::openDoorsOfKey(key); }
void LiveBoard::startSettle(int leftCell) { startSettleBoard(leftCell); }
void LiveBoard::awaitSettleMarks() { awaitLeftCellMarks(); }
void LiveBoard::settle(int leftCell) { settleBoard(leftCell); }
void LiveBoard::launchBoost(Direction d) { ruleWorkers().boost(d).launch(); }

void LiveBoard::launchSlide(Direction d, bool gateTickFollows) {
    const uint32_t gateTicks = gateTicksStarted() + (gateTickFollows ? 1u : 0u);
    Worker& worker = ruleWorkers().slide(d);
    worker.wait();
    ticksBeforeScan[static_cast<size_t>(rules::indexOf(d))].store(gateTicks);
    worker.launch();
}

void LiveBoard::countMove() { startGateTick(); }

bool LiveBoard::levelIsCurrent() { return runLevelIsCurrent(); }

bool LiveBoard::pauseBeforeBoost() {
    velmora::movesEnabled.store(false);
    if (!pauseWithinLevel(kBoostWaitMs)) return false;
    velmora::movesEnabled.store(true);
    publish(RuleEvent::Boost);
    return true;
}

bool LiveBoard::pauseBeforeSlideScan(Direction d) {
    const uint32_t gateTicks = ticksBeforeScan[static_cast<size_t>(rules::indexOf(d))].load();
    if (!pauseWithinLevel(kSlideStartWaitMs)) return false;
    awaitGateTicks(gateTicks);
    if (!runLevelIsCurrent()) return false;
    publish(RuleEvent::Slide);
    return true;
}

bool LiveBoard::pauseAfterBoosts() { return pauseWithinLevel(kAfterBoostWaitMs); }

void LiveBoard::pickedUp() { publishPickup(); }

void LiveBoard::teleportFlash() {
    publish(RuleEvent::Teleport);
    if (onTeleportFlash) onTeleportFlash();
}

void LiveBoard::stepped() { publish(RuleEvent::Step); }

void LiveBoard::moveMade() { addMadeMove(); }

} // namespace velmora
