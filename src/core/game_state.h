#pragma once
// Process-wide game state shared by the main loop and the workers. Every value is an atomic
// written whole, so a worker and the main loop never race on it; the order between them
// comes from the flags below, from one-run-at-a-time workers and from the workers' pauses.
#include <atomic>
#include <cstdint>

namespace velmora {

// The rules' state.
extern std::atomic<int32_t> playerCell;
extern std::atomic<int32_t> movesLeft;     // -1: unlimited; 0: no more moves
extern std::atomic<bool> gatePhase;        // which way the next gate tick turns the gates
extern std::atomic<bool> keyTakenA;
extern std::atomic<bool> keyTakenB;
extern std::atomic<bool> keyTakenC;
extern std::atomic<bool> slippery;         // the last cell a boost crossed was ice
extern std::atomic<bool> movesEnabled;     // direction keys are accepted
extern std::atomic<bool> inputReady;       // key presses are handled at all
extern std::atomic<int32_t> settleSlot;    // next of the 24 settle workers

// Level flow. Kept here, beside the rules' state, because the screen effects read it too.
extern std::atomic<int32_t> currentLevel;  // 0..29, or -1 while the main menu is shown
extern std::atomic<int32_t> progress;      // -1, or a level index
extern std::atomic<bool> progressIsHighest;
extern std::atomic<int32_t> lastLeftLevel;
extern std::atomic<bool> selectionOpen;
extern std::atomic<bool> skipRequested;
extern std::atomic<bool> leftArrowShown;
extern std::atomic<bool> rightArrowShown;

// Which screen the flow shows: the main menu while no level is shown, the level selection
// while it is open, play otherwise.
enum class Screen { Menu, Selection, Play };
Screen screenShown(int32_t currentLevel, bool selectionOpen);

// Where the block is drawn (scene units). Rules and workers publish it here; the main
// thread copies it onto the drawn shape before each frame.
extern std::atomic<int32_t> playerBlockX;
extern std::atomic<int32_t> playerBlockY;

// Places the published block position on a cell: (column x 32 + 1, row x 32 + 1).
void placePlayerBlockOn(int cell);

// Every value above back to its start-up value, and the board to all Background: a new
// level generation.
void resetGameState();

} // namespace velmora
