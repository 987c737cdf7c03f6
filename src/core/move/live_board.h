#pragma once
// The engine's board for the move sequence (core/move/move_sequence.h): the shared board's atomic
// cells and the rules' state of core/game_state.h, with every part of a move that takes
// time on its worker, with its pauses and flags: requestMove runs the key's own part on the
// main thread, the slide and boost workers run theirs, the settle pool, the door opener
// and the gate tick theirs.
//
// It holds no state of its own: requestMove and each slide or boost run make one.
#include "core/board.h"
#include "core/move/teleport_pairs.h"

#include <cstdint>

namespace velmora {

class LiveBoard {
public:
    int32_t code(int cell) const;
    int player() const;
    int32_t movesLeft() const;
    bool movesEnabled() const;
    bool slippery() const;
    const TeleportPairs& teleportPairs() const;
    void write(int cell, int32_t code);
    void setPlayer(int cell);
    void placeBlock(int cell);
    void setSlippery(bool on);
    void takeKey(int32_t key);

    void openDoors();
    void launchOpenDoors();
    void openDoorsOfKey(int32_t key);
    void startSettle(int leftCell);
    void awaitSettleMarks();
    void settle(int leftCell);
    void launchBoost(Direction d);
    void launchSlide(Direction d, bool gateTickFollows);
    void countMove();

    bool levelIsCurrent();
    bool pauseBeforeBoost();
    bool pauseBeforeSlideScan(Direction d);
    bool pauseAfterBoosts();

    void pickedUp();
    void teleportFlash();
    void stepped();
    void moveMade();
};

} // namespace velmora
