#include "core/boosts.h"

#include "core/block_moves.h"
#include "core/cell_rules.h"
#include "core/clock.h"
#include "core/doors_and_gates.h"
#include "core/events.h"
#include "core/game_state.h"
#include "core/level_generation.h"
#include "core/move_tables.h"
#include "core/settle.h"
#include "core/tile_codes.h"

#include <optional>

namespace velmora {
namespace {

void cross(int cell, int32_t code) {
    const int32_t crossed = rules::boostCrossed(code);
    if (rules::boostLeavesSlippery(code)) {
        board[cell].store(crossed);
        slippery.store(true);
        return;
    }
    slippery.store(false);
    if (tile::isKey(code)) {
        // Only the crossed key's letter opens.
        takeKey(code);
        openDoorsOfKey(code);
        board[cell].store(crossed);
        publishPickup();
        return;
    }
    if (crossed != code) board[cell].store(crossed);
}

// One boost from the arrow under the block. Returns the direction of the arrow it was
// redirected by, or nothing when it landed or its level is gone.
std::optional<Direction> boostOnce(Direction d) {
    if (!runLevelIsCurrent()) return std::nullopt;
    const int start = playerCell.load();
    movesEnabled.store(false);
    // A level won by the step onto this arrow may already have made way for the next one.
    if (!pauseWithinLevel(kBoostWaitMs)) return std::nullopt;
    movesEnabled.store(true);
    publish(RuleEvent::Boost);

    int last = start;
    int next = neighbourOf(start, d);
    for (int32_t code = cellCode(next); rules::isBoostCrossing(code); code = cellCode(next)) {
        cross(next, code);
        last = next;
        next = neighbourOf(next, d);
    }

    const int32_t stop = cellCode(next);
    if (rules::redirectsBoost(stop, d)) {
        moveBlockTo(next);
        board[start].store(rules::kUsedArrow);
        return rules::arrowDirection(stop);
    }
    board[last].store(rules::boostLanding(slippery.load()));
    playerCell.store(last);
    board[start].store(rules::kUsedArrow);
    placePlayerBlockOn(last);
    settleBoard(start);
    return std::nullopt;
}

} // namespace

// A chain is finite: each redirect has used up the arrow it leaves.
void runBoost(Direction d) {
    std::optional<Direction> next = d;
    while (next) next = boostOnce(*next);
}

void boostLeft() { runBoost(Direction::Left); }
void boostUp() { runBoost(Direction::Up); }
void boostRight() { runBoost(Direction::Right); }
void boostDown() { runBoost(Direction::Down); }

} // namespace velmora
