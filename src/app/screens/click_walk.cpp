#include "app/screens/click_walk.h"

#include "app/aids/aids.h"
#include "core/game_state.h"
#include "core/time/level_generation.h"

namespace velmora::click_walk {
namespace {

struct Walk {
    int target;
    Direction way;
    int32_t before;        // where the block stood before the last move
    uint32_t generation;   // of the level it walks on
};

struct Mark {
    int cell;
    Clock::time_point until;
};

std::optional<Walk> walk;
std::optional<Mark> mark;

void markCell(int cell, Clock::time_point now) { mark = Mark{cell, now + kMarkShown}; }

void step(Walk& w) {
    w.before = playerCell.load();
    aids::playMove(w.way);
}

} // namespace

std::optional<Direction> wayTowards(int block, int target) {
    if (!isOnBoard(block) || !isOnBoard(target) || block == target) return std::nullopt;
    if (rowOf(block) == rowOf(target)) return columnOf(target) < columnOf(block) ? Direction::Left : Direction::Right;
    if (columnOf(block) == columnOf(target)) return rowOf(target) < rowOf(block) ? Direction::Up : Direction::Down;
    return std::nullopt;
}

void clickOn(int cell, Clock::time_point now) {
    walk.reset();
    mark.reset();
    const std::optional<Direction> way = wayTowards(playerCell.load(), cell);
    if (!way) {
        markCell(cell, now);
        return;
    }
    walk = Walk{cell, *way, 0, currentLevelGeneration()};
    step(*walk);
}

void stop() { walk.reset(); }

void follow(Clock::time_point now) {
    if (!walk) return;
    // A win, a restart, a skip or another level: the walk belonged to the board that went.
    if (currentLevelGeneration() != walk->generation) {
        walk.reset();
        return;
    }
    if (!aids::boardAtRest() || !inputReady.load()) return;
    const int32_t block = playerCell.load();
    if (block == walk->target) {
        walk.reset();
        return;
    }
    // Refused (a wall, a one-way side, no move left), or carried off the line or past the
    // cell (a throw, a slide, a teleporter): no further move brings it there.
    if (block == walk->before || wayTowards(block, walk->target) != walk->way) {
        markCell(walk->target, now);
        walk.reset();
        return;
    }
    step(*walk);
}

bool walking() { return walk.has_value(); }

std::optional<int> markedCell(Clock::time_point now) {
    if (mark && now < mark->until) return mark->cell;
    return std::nullopt;
}

void reset() {
    walk.reset();
    mark.reset();
}

} // namespace velmora::click_walk
