#pragma once
// The sequence of one move, written once: which kind of move a key makes, the step, the
// teleport loop, the landing, the gate tick, the boost run with its chain and the slide with
// its landing. It runs over a board interface, MoveBoard, with two implementations:
//
// - the engine's LiveBoard (core/move/live_board.h): the atomic cells of the shared board, and
//   every part that takes time on its worker, with its pauses and flags: requestMove on the
//   main thread, the slide and boost workers, the settle runs, the door opener and the gate
//   tick;
// - the solver's settled model (solver/settled_model.cpp): a copy of a settled board, on
//   which a launched worker simply runs once the key's own part has ended, and which is
//   settled when the move is over.
//
// So the two can only differ in time, never in what a move does. Every code written comes
// from the cell rules (core/tiles/cell_rules.h and the occupy table of core/tiles/tile_codes.h).
#include "core/board.h"
#include "core/tiles/cell_rules.h"
#include "core/tiles/move_tables.h"
#include "core/move/teleport_pairs.h"
#include "core/tiles/tile_codes.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>

namespace velmora::moves {

// What a board offers the sequence. Each operation is named for what the sequence asks; how
// long it takes and on which thread is the implementation's.
template <typename B>
concept MoveBoard = requires(B& b, const B& cb, int cell, int32_t code, Direction d, bool flag) {
    // ---- The rules' state
    { cb.code(cell) } -> std::same_as<int32_t>;  // Wall for a cell off the board (-1)
    { cb.player() } -> std::same_as<int>;
    { cb.movesLeft() } -> std::same_as<int32_t>;
    { cb.movesEnabled() } -> std::same_as<bool>;
    { cb.slippery() } -> std::same_as<bool>;
    { cb.teleportPairs() } -> std::same_as<const TeleportPairs&>;
    b.write(cell, code);   // a cell on the board takes a code
    b.setPlayer(cell);     // the block's cell for the rules
    b.placeBlock(cell);    // the block's drawn position
    b.setSlippery(flag);
    b.takeKey(code);       // the taken flag of the key's letter

    // ---- Parts of a move that other workers do, or that follow the key's own part
    b.openDoors();              // every taken letter's doors, here and now (a slide's landing)
    b.launchOpenDoors();        // the same on its own worker (a step onto a key)
    b.openDoorsOfKey(code);     // the doors of one key's letter, here and now (a boost)
    b.startSettle(cell);        // a settle run of the cell left, on the settle pool
    b.awaitSettleMarks();       // every such run has marked its cell left
    b.settle(cell);             // a settle run of the cell left, here and now
    b.launchBoost(d);           // the boost of an arrow stepped onto
    b.launchSlide(d, flag);     // the slide of a landing on ice; flag: a gate tick follows
    b.countMove();              // the gate tick and the move count of a counted move

    // ---- The pauses of the workers: false when the level went away meanwhile
    { b.levelIsCurrent() } -> std::same_as<bool>;
    { b.pauseBeforeBoost() } -> std::same_as<bool>;     // moves held off meanwhile
    { b.pauseBeforeSlideScan(d) } -> std::same_as<bool>;  // and the gate tick of its move
    { b.pauseAfterBoosts() } -> std::same_as<bool>;     // a slide that handed over

    // ---- What players see and hear besides the board
    b.pickedUp();        // a key crossed by a boost
    b.teleportFlash();   // a teleporter entered
    b.stepped();         // a plain step onto the next cell, for its sound
    b.moveMade();        // a counted move, for the moves counter
};

enum class MoveKind { Step, Arrow, Ice, Teleport, Blocked };

constexpr MoveKind kindOfMove(int32_t code, Direction d) {
    if (rules::isInStepSet(code, d)) return MoveKind::Step;
    if (tile::isArrow(code)) return MoveKind::Arrow;
    if (rules::startsSlide(code)) return MoveKind::Ice;
    if (tile::isTeleporter(code)) return MoveKind::Teleport;
    return MoveKind::Blocked;
}

// Steps, arrow steps and ice steps count as moves and tick the gates.
constexpr bool isCounted(MoveKind kind) {
    return kind == MoveKind::Step || kind == MoveKind::Arrow || kind == MoveKind::Ice;
}

// ---- Boosts

// One cell a boost runs over (rules::isBoostCrossing).
template <MoveBoard B>
void crossByBoost(B& b, int cell, int32_t code) {
    const int32_t crossed = rules::boostCrossed(code);
    if (rules::boostLeavesSlippery(code)) {
        b.write(cell, crossed);
        b.setSlippery(true);
        return;
    }
    b.setSlippery(false);
    if (tile::isKey(code)) {
        // Only the crossed key's letter opens.
        b.takeKey(code);
        b.openDoorsOfKey(code);
        b.write(cell, crossed);
        b.pickedUp();
        return;
    }
    if (crossed != code) b.write(cell, crossed);
}

// One boost from the arrow under the block. Returns the direction of the arrow it was
// redirected by, or nothing when it landed or its level is gone.
template <MoveBoard B>
std::optional<Direction> boostOnce(B& b, Direction d) {
    if (!b.levelIsCurrent()) return std::nullopt;
    const int start = b.player();
    // A level won by the step onto this arrow may already have made way for the next one.
    if (!b.pauseBeforeBoost()) return std::nullopt;

    int last = start;
    int next = neighbourOf(start, d);
    for (int32_t code = b.code(next); rules::isBoostCrossing(code); code = b.code(next)) {
        crossByBoost(b, next, code);
        last = next;
        next = neighbourOf(next, d);
    }

    const int32_t stop = b.code(next);
    if (rules::redirectsBoost(stop, d)) {
        b.setPlayer(next);
        b.placeBlock(next);
        b.write(start, rules::kUsedArrow);
        return rules::arrowDirection(stop);
    }
    b.write(last, rules::boostLanding(b.slippery()));
    b.setPlayer(last);
    b.write(start, rules::kUsedArrow);
    b.placeBlock(last);
    b.settle(start);
    return std::nullopt;
}

// The boost of direction d and every boost it chains to. A chain is finite: each redirect
// has used up the arrow it leaves.
template <MoveBoard B>
void boost(B& b, Direction d) {
    std::optional<Direction> next = d;
    while (next) next = boostOnce(b, *next);
}

// ---- Slides

// The slide over ice that follows a landing on ice, from the block's cell.
template <MoveBoard B>
void slide(B& b, Direction d) {
    const int start = b.player();
    if (!b.pauseBeforeSlideScan(d)) return;

    // Over ice (leaving a trail) and open ice gates, without moving the block yet.
    const int32_t startCode = b.code(start);
    if (rules::slideStartLeaves(startCode) != startCode)
        b.write(start, rules::slideStartLeaves(startCode));
    int last = start;  // the last cell passed, or start when nothing was passed
    int stop = neighbourOf(start, d);  // the first cell not passed; -1 beyond the edge
    for (int32_t code = b.code(stop); rules::slidePassesOver(code); code = b.code(stop)) {
        if (rules::slidePassed(code) != code) b.write(stop, rules::slidePassed(code));
        last = stop;
        stop = neighbourOf(stop, d);
    }
    // The block rests on the last cell passed until it moves on.
    const int32_t lastCode = b.code(last);
    if (rules::slideResting(lastCode) != lastCode) b.write(last, rules::slideResting(lastCode));

    const int32_t code = b.code(stop);
    const rules::SlideEnd end = rules::slideEndOn(code);
    int settleCell = start;
    if (end == rules::SlideEnd::InFront) {
        b.setPlayer(last);
        b.placeBlock(last);
    } else if (end == rules::SlideEnd::Arrow) {
        b.write(last, rules::kSlideMovedOn);
        b.setPlayer(stop);
        b.placeBlock(stop);
        boost(b, rules::arrowDirection(code));
        // The level may have gone while the boosts waited.
        if (!b.pauseAfterBoosts()) return;
        const int entry = rules::slideEntryCell(start, d);
        if (entry >= 0) b.write(entry, rules::kSlideEntryAfterBoosts);
        settleCell = b.player();
    } else {
        if (tile::isKey(code)) {
            b.takeKey(code);
            b.openDoors();
        }
        b.write(stop, tile::occupy(code));
        if (rules::slideClearsLastPassed(end, d)) b.write(last, rules::kSlideMovedOn);
        b.setPlayer(stop);
        b.placeBlock(stop);
    }
    b.placeBlock(b.player());
    b.settle(settleCell);
}

// ---- One key

// Carries the block past the paired exit of every listed entry it stands in front of, in
// list order. A pair whose onward cell lies off the board carries nothing.
template <MoveBoard B>
void teleport(B& b, Direction d) {
    const TeleportPairs& pairs = b.teleportPairs();
    const size_t count = std::min(pairs.entries.size(), pairs.exits.size());
    for (size_t j = 0; j < count; ++j) {
        const int block = b.player();
        if (block + offsetOf(d) != pairs.entries[j]) continue;
        const int onward = rules::teleportArrival(pairs.exits[j], d);
        if (onward < 0) continue;
        b.startSettle(block);
        b.setPlayer(onward);
        b.placeBlock(onward);
    }
    // A pair may carry the block back onto a cell it has just left (an exit right behind
    // it): the landing must find that cell marked by its settle run, or it would take the
    // occupied form first and then lose it to the mark.
    b.awaitSettleMarks();
    b.teleportFlash();
}

// The block's cell takes its occupied form, or a slide carries the block on over ice.
template <MoveBoard B>
void land(B& b, Direction d, bool gateTickFollows) {
    const int block = b.player();
    const int32_t code = b.code(block);
    if (rules::startsSlide(code)) {
        b.launchSlide(d, gateTickFollows);
        return;
    }
    b.write(block, tile::occupy(code));
}

// One direction key: moves the block one cell (a step, an arrow, ice or a teleporter) and
// launches what finishes the move. Does nothing at all when no move is left, while moves
// are held off, or when the neighbour index lies outside the board (only the index: right
// from the last column enters the first column of the next row).
template <MoveBoard B>
void requestMove(B& b, Direction d) {
    const int from = b.player();
    const int to = from + offsetOf(d);
    if (b.movesLeft() == 0 || !b.movesEnabled() || !isOnBoard(to)) return;

    const int32_t code = b.code(to);
    const MoveKind kind = kindOfMove(code, d);
    switch (kind) {
    case MoveKind::Step:
        if (tile::isKey(code)) {
            b.takeKey(code);
            b.launchOpenDoors();
        }
        b.startSettle(from);
        b.setPlayer(to);
        b.placeBlock(to);
        b.stepped();
        break;
    case MoveKind::Arrow:
        b.setPlayer(to);
        b.placeBlock(to);
        b.launchBoost(rules::arrowDirection(code));
        break;
    case MoveKind::Ice:
        b.setPlayer(to);
        b.placeBlock(to);
        break;
    case MoveKind::Teleport: teleport(b, d); break;
    case MoveKind::Blocked: break;
    }
    land(b, d, isCounted(kind));
    if (isCounted(kind)) {
        b.countMove();
        b.moveMade();
    }
}

} // namespace velmora::moves
