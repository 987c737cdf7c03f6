#pragma once
// The solution shown (V in play): the level starts again and its solution plays itself
// move by move at a pace the eye can follow, each move the one the hint would give (the
// stored shortest solution of a built-in level, the hint's searches elsewhere). Any input
// stops it where it stands and the player goes on from there. A level whose board had a
// move of the show never keeps a record. Main thread only.
#include <chrono>
#include <optional>

namespace velmora::aids {

// Starts the show on the level in play, as R restarts it; nothing while moves are held (a
// fade, a boost's wait).
void startSolutionShow();
// Stops it where it stands: the move under way ends, no other follows.
void stopSolutionShow();
// Once per frame: the next move when the board is at rest and its time has come. The show
// ends by itself when the level is won or left, or when no win is found.
void stepSolutionShow(std::chrono::steady_clock::time_point now);

struct SolutionShowView {
    bool running = false;
    int played = 0;     // moves played so far
    int total = 0;      // the stored solution's length; 0 when the searches find each move
    bool noWin = false; // it ended because no win was found from the board
};
// What the overlay says; nothing once the show is over (a note that no win was found
// stays a few seconds).
std::optional<SolutionShowView> solutionShowView(std::chrono::steady_clock::time_point now);

// Whether the level on the board had a move of the show since it last started: its win
// then keeps no record.
bool solutionShownOnBoard();

// Back to how the process starts (tests).
void resetSolutionShow();

} // namespace velmora::aids
