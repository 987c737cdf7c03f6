#include "core/slides.h"

#include "core/block_moves.h"
#include "core/boosts.h"
#include "core/cell_rules.h"
#include "core/clock.h"
#include "core/doors_and_gates.h"
#include "core/events.h"
#include "core/game_state.h"
#include "core/level_generation.h"
#include "core/move_tables.h"
#include "core/rule_workers.h"
#include "core/settle.h"
#include "core/tile_codes.h"

#include <array>
#include <atomic>
#include <optional>

namespace velmora {
namespace {

// The gate ticks each direction's slide waits for, written before its launch.
std::array<std::atomic<uint32_t>, 4> ticksBeforeScan{};

// A slide starts after a short pause, and then also waits by count for the gate tick of its
// own move, which must have turned the gates before the slide looks at them.
constexpr int kSlideStartWaitMs = 1;
// After the boosts a slide handed over to, before the cell behind the ice turns to ice.
constexpr int kAfterBoostWaitMs = 10;

struct SlideRun {
    int start;
    int last;   // the last cell passed, or start when nothing was passed
    int stop;   // the first cell not passed; -1 beyond the edge of the board
};

// Passes over ice (leaving a trail) and open ice gates, without moving the block yet.
SlideRun passOverIce(int start, Direction d) {
    const int32_t startCode = board[start].load();
    if (rules::slideStartLeaves(startCode) != startCode)
        board[start].store(rules::slideStartLeaves(startCode));
    int last = start;
    int next = neighbourOf(start, d);
    for (int32_t code = cellCode(next); rules::slidePassesOver(code); code = cellCode(next)) {
        if (rules::slidePassed(code) != code) board[next].store(rules::slidePassed(code));
        last = next;
        next = neighbourOf(next, d);
    }
    return {start, last, next};
}

// The block rests on the last cell passed until it moves on.
void occupyLastPassed(int last) {
    const int32_t code = board[last].load();
    if (rules::slideResting(code) != code) board[last].store(rules::slideResting(code));
}

// Lands on the stop cell; returns the cell to settle, or nothing when the level went away
// while the boosts it handed over to waited.
std::optional<int> land(const SlideRun& run, Direction d) {
    const int32_t code = cellCode(run.stop);
    const rules::SlideEnd end = rules::slideEndOn(code);
    if (end == rules::SlideEnd::InFront) {
        moveBlockTo(run.last);
        return run.start;
    }
    if (end == rules::SlideEnd::Arrow) {
        board[run.last].store(tile::IceTrailFirst);
        moveBlockTo(run.stop);
        runBoost(rules::arrowDirection(code));
        if (!pauseWithinLevel(kAfterBoostWaitMs)) return std::nullopt;
        const int entry = rules::slideEntryCell(run.start, d);
        if (entry >= 0) board[entry].store(tile::IceTrailFirst);
        return playerCell.load();
    }
    if (tile::isKey(code)) {
        takeKey(code);
        openDoors();
    }
    board[run.stop].store(tile::occupy(code));
    if (rules::slideClearsLastPassed(end, d)) board[run.last].store(tile::IceTrailFirst);
    moveBlockTo(run.stop);
    return run.start;
}

void slide(Direction d) {
    const uint32_t gateTicks = ticksBeforeScan[static_cast<size_t>(rules::indexOf(d))].load();
    const int start = playerCell.load();
    if (!pauseWithinLevel(kSlideStartWaitMs)) return;
    awaitGateTicks(gateTicks);
    if (!runLevelIsCurrent()) return;
    const SlideRun run = passOverIce(start, d);
    publish(RuleEvent::Slide);
    occupyLastPassed(run.last);
    const std::optional<int> settleCell = land(run, d);
    if (!settleCell) return;
    placePlayerBlockOn(playerCell.load());
    settleBoard(*settleCell);
}

} // namespace

void startSlide(Direction d, uint32_t gateTicks) {
    Worker& worker = ruleWorkers().slide(d);
    worker.wait();
    ticksBeforeScan[static_cast<size_t>(rules::indexOf(d))].store(gateTicks);
    worker.launch();
}

void slideLeft() { slide(Direction::Left); }
void slideUp() { slide(Direction::Up); }
void slideRight() { slide(Direction::Right); }
void slideDown() { slide(Direction::Down); }

} // namespace velmora
