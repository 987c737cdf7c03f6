#include "core/boosts.h"

#include "core/block_moves.h"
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

// What a crossed floor becomes: a floor is visited and crumbles, a multi-visit floor loses
// one visit, an endless floor stays.
int32_t crossedCode(int32_t code) {
    switch (code) {
    case tile::Floor: return tile::CrumblingFirst;
    case tile::MultiFloor2:
    case tile::OccupiedMulti2: return tile::Floor;
    case tile::MultiFloor3:
    case tile::OccupiedMulti3: return tile::MultiFloor2;
    case tile::MultiFloor4:
    case tile::OccupiedMulti4: return tile::MultiFloor3;
    default: return code;
    }
}

void cross(int cell, int32_t code) {
    if (rules::isBoostIce(code)) {
        board[cell].store(tile::IceTrailFirst);
        slippery.store(true);
        return;
    }
    slippery.store(false);
    if (tile::isKey(code)) {
        // Only the crossed key's letter opens; the key is used up like a floor.
        takeKey(code);
        openDoorsOfKey(code);
        board[cell].store(tile::CrumblingFirst);
        publishPickup();
        return;
    }
    const int32_t crossed = crossedCode(code);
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

    int last = start;
    int next = neighbourOf(start, d);
    for (int32_t code = cellCode(next); rules::isBoostCrossing(code); code = cellCode(next)) {
        cross(next, code);
        last = next;
        next = neighbourOf(next, d);
    }

    const int32_t stop = cellCode(next);
    if (tile::isArrow(stop) && rules::arrowDirection(stop) != d) {
        moveBlockTo(next);
        board[start].store(tile::CrumblingFirst);
        return rules::arrowDirection(stop);
    }
    board[last].store(slippery.load() ? tile::OccupiedIce : tile::OccupiedFloor);
    playerCell.store(last);
    board[start].store(tile::CrumblingFirst);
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
