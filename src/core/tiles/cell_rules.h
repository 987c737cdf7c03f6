#pragma once
// What each rule makes of one cell, as pure functions. The engine's workers call them with
// their timing around them; the solver's settled model calls the same functions with no
// timing at all, so the two can never tell the rules differently.
#include "core/board.h"
#include "core/tiles/move_tables.h"
#include "core/tiles/tile_codes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace velmora::rules {

// ---- Leaving a cell

// The cell the block has just left: an occupied form gets its code back, anything else
// (a plain floor, a used arrow) starts to crumble.
constexpr int32_t leftBehind(int32_t code) {
    return tile::isOccupiedForm(code) ? tile::vacate(code) : tile::CrumblingFirst;
}

// ---- Boosts

// The arrow a boost starts from is used up in every ending.
inline constexpr int32_t kUsedArrow = tile::CrumblingFirst;

// A cell a boost runs over (isBoostCrossing): ice leaves a trail, a floor is visited and
// crumbles, a multi-visit floor loses a visit, a key is used up like a floor (its doors are
// the caller's), an endless floor stays.
constexpr int32_t boostCrossed(int32_t code) {
    return tile::orSame(tile::tableRow(code).boostCrossed, code);
}

// Whether the block slides on after crossing this cell (it decides the landing code).
constexpr bool boostLeavesSlippery(int32_t code) { return isBoostIce(code); }

// The code the block lands on at the end of a boost, whatever the crossing left there.
constexpr int32_t boostLanding(bool slippery) {
    return slippery ? tile::OccupiedIce : tile::OccupiedFloor;
}

// An arrow of another direction at the end of a run throws the block on.
constexpr bool redirectsBoost(int32_t code, Direction d) {
    return tile::isArrow(code) && arrowDirection(code) != d;
}

// ---- Slides

// The cell a slide starts from: plain ice leaves a trail, a trail or an ice gate stays.
constexpr int32_t slideStartLeaves(int32_t code) {
    return tile::orSame(tile::tableRow(code).slideStart, code);
}

// A cell a slide passes over (slidePassesOver): ice leaves a trail, an open ice gate stays.
constexpr int32_t slidePassed(int32_t code) {
    return tile::orSame(tile::tableRow(code).slidePassed, code);
}

// The last cell passed holds the block until it moves on.
constexpr int32_t slideResting(int32_t code) {
    return tile::orSame(tile::tableRow(code).slideRest, code);
}

enum class SlideEnd {
    InFront,  // the cell blocks: the block stops on the last cell passed
    Floor,    // a floor or endless floor: the block moves on, its ice cell turns to trail
    Stand,    // an open gate, a multi-visit floor or a key: the block moves on
    Arrow,    // the block moves on and a boost follows
};

constexpr SlideEnd slideEndOn(int32_t code) {
    switch (tile::tableRow(code).slide) {
    case tile::Slide::EndsOnFloor: return SlideEnd::Floor;
    case tile::Slide::EndsOnStand: return SlideEnd::Stand;
    case tile::Slide::EndsOnArrow: return SlideEnd::Arrow;
    default: return SlideEnd::InFront;
    }
}

// Whether the last ice cell turns to trail as the block moves on from it. Only the
// rightward slide onto a stand clears it at once; the other directions leave it occupied
// for the settle run.
constexpr bool slideClearsLastPassed(SlideEnd end, Direction d) {
    return end == SlideEnd::Floor || end == SlideEnd::Arrow ||
           (end == SlideEnd::Stand && d == Direction::Right);
}

// After the boosts a slide handed over to, the cell the slide was entered from turns to
// ice; -1 beyond the edge of the board, which is never written.
constexpr int slideEntryCell(int start, Direction d) { return neighbourOf(start, opposite(d)); }

// ---- Keys, doors and gates

// Key letters and door letters: 0 for A, 1 for B, 2 for C; -1 for any other code.
constexpr int keyLetter(int32_t code) { return tile::tableRow(code).key; }
constexpr int doorLetter(int32_t code) { return tile::tableRow(code).door; }

using KeyLetters = std::array<bool, 3>;

// Door pieces of the opened letters become Floor, which then has to be visited.
constexpr int32_t withDoorsOpened(int32_t code, const KeyLetters& open) {
    const int letter = doorLetter(code);
    return letter >= 0 && open[static_cast<size_t>(letter)] ? tile::Floor : code;
}

// One gate tick: opening turns closed gates open and ice gates passable, closing the
// reverse. A gate under the block holds its occupied form and is left alone.
constexpr int32_t afterGateTick(int32_t code, bool opening) {
    const tile::TileRow& row = tile::tableRow(code);
    return tile::orSame(opening ? row.gateOpening : row.gateClosing, code);
}

// The codes a gate tick turns, as the table's rows say: a board holding none of them has
// nothing for a tick to turn.
namespace detail {
constexpr std::size_t turningCodeCount() {
    std::size_t count = 0;
    for (const tile::TileRow& row : tile::kTileRows)
        count += row.gateOpening != tile::kSame || row.gateClosing != tile::kSame ? 1 : 0;
    return count;
}
} // namespace detail

inline constexpr std::array<int32_t, detail::turningCodeCount()> kTurningCodes = [] {
    std::array<int32_t, detail::turningCodeCount()> codes{};
    std::size_t next = 0;
    for (const tile::TileRow& row : tile::kTileRows)
        if (row.gateOpening != tile::kSame || row.gateClosing != tile::kSame) codes[next++] = row.code;
    return codes;
}();

// A counted move lowers the budget; unlimited (-1) and spent (0) stay as they are.
constexpr int32_t afterCountedMove(int32_t movesLeft) {
    return movesLeft > 0 ? movesLeft - 1 : movesLeft;
}

// ---- Teleporters

// Where a teleporter pair carries the block: the cell beyond the exit, in the direction of
// the move; -1 when that lies off the board (the edge counts as Wall: nothing moves).
constexpr int teleportArrival(int exitCell, Direction d) { return neighbourOf(exitCell, d); }

// ---- Leaving a cell, then time
//
// The order is: the settle run marks the cell left (leftBehind) at once; kSettleWaitMs later
// it gives every occupied form but the block's its code back (restored); decay sweeps then
// lower what crumbles or fades (decayed), one step a sweep. The engine runs the steps in
// time (core/move/settle.cpp, core/time/tile_workers.cpp); settledCode runs them to their end.

inline constexpr int32_t kIceTrailStep = tile::kIceTrailStep;

// The settle run's second step over a cell: an occupied form the block is not on gives its
// code back.
constexpr int32_t restored(int32_t code, bool underBlock) {
    return underBlock ? code : tile::vacate(code);
}

// One decay sweep over a cell. The floor under the block enters the crumble and is lowered
// in the same sweep: 30 becomes 4 at once.
constexpr int32_t decayed(int32_t code, bool underBlock) {
    if (underBlock && tile::startsCrumbling(code)) code = tile::CrumblingFirst;
    return tile::orSame(tile::tableRow(code).decaysTo, code);
}

// A cell once every timed change has run its course: a plain occupied floor the block is
// not on has been left and marked, the settle run has restored the cell, and decay has
// swept it until nothing changes. The block's cell keeps its occupied form (a plain floor
// under it crumbles all the same); teleporters show their first picture.
constexpr int32_t settledCode(int32_t code, bool underBlock) {
    if (!underBlock && tile::startsCrumbling(code)) code = leftBehind(code);
    code = restored(code, underBlock);
    for (int32_t next = decayed(code, underBlock); next != code; next = decayed(code, underBlock))
        code = next;
    return tile::isTeleporter(code) ? tile::TeleporterFirst : code;
}

// ---- Slides, once the block moves on

// The last cell a slide passed, once the block moves on from it onto a floor, an arrow or
// (rightward) a stand: a fresh trail, whatever it held.
inline constexpr int32_t kSlideMovedOn = tile::IceTrailFirst;

// The cell a slide was entered from (slideEntryCell), once the boosts the slide handed over
// to have ended: a fresh trail.
inline constexpr int32_t kSlideEntryAfterBoosts = tile::IceTrailFirst;

} // namespace velmora::rules
