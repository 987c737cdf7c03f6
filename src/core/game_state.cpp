/*
 * Defines the state of the rules and screens as separate atomics, with the start values that
 * resetGameState puts back. Single values can be read and written from several threads, but
 * nothing here makes a group of them change together. The block's cell and its drawn position are
 * also separate, so code that moves the block has to set both.
 */
#include "core/game_state.h"

#include "core/board.h"
#include "core/time/level_generation.h"
#include "core/tiles/tile_codes.h"

namespace velmora {

namespace {

// The values the process starts with, and every reset puts back.
constexpr int32_t kStartCell = 17;
constexpr int32_t kBlockStart = 162;  // scene units, on both axes

} // namespace

std::atomic<int32_t> playerCell{kStartCell};
std::atomic<int32_t> movesLeft{-1};
std::atomic<bool> gatePhase{true};
std::atomic<bool> keyTakenA{false};
std::atomic<bool> keyTakenB{false};
std::atomic<bool> keyTakenC{false};
std::atomic<bool> slippery{false};
std::atomic<bool> movesEnabled{true};
std::atomic<bool> inputReady{true};
std::atomic<int32_t> settleSlot{0};

std::atomic<int32_t> currentLevel{-1};
std::atomic<int32_t> progress{-1};
std::atomic<bool> progressIsHighest{false};
std::atomic<int32_t> lastLeftLevel{-1};
std::atomic<bool> selectionOpen{false};
std::atomic<bool> skipRequested{false};
std::atomic<bool> leftArrowShown{true};
std::atomic<bool> rightArrowShown{true};

std::atomic<int32_t> playerBlockX{kBlockStart};
std::atomic<int32_t> playerBlockY{kBlockStart};

Screen screenShown(int32_t level, bool selecting) {
    // No level means the menu, even while selecting is true.
    if (level == -1) return Screen::Menu;
    return selecting ? Screen::Selection : Screen::Play;
}

// Puts the block one unit inside its cell's top-left corner: cell 47 is column 17, row 1, giving
// (545, 33). The two stores are separate, so a reader between them can see the new x with the old
// y.
void placePlayerBlockOn(int cell) {
    playerBlockX.store(columnOf(cell) * kTileSize + 1);
    playerBlockY.store(rowOf(cell) * kTileSize + 1);
}

void resetGameState() {
    // A board filled anew is no longer any level that was loaded on it.
    beginLevelGeneration();
    fillBoard(tile::Background);
    // These repeat the initial values above; a changed start value has to be changed in both
    // places.
    playerCell = kStartCell;
    movesLeft = -1;
    gatePhase = true;
    keyTakenA = false;
    keyTakenB = false;
    keyTakenC = false;
    slippery = false;
    movesEnabled = true;
    inputReady = true;
    settleSlot = 0;
    currentLevel = -1;
    progress = -1;
    progressIsHighest = false;
    lastLeftLevel = -1;
    selectionOpen = false;
    skipRequested = false;
    leftArrowShown = true;
    rightArrowShown = true;
    playerBlockX = kBlockStart;
    playerBlockY = kBlockStart;
}

} // namespace velmora
