#include "player/level_flow.h"

#include "core/board.h"
#include "core/game_state.h"
#include "core/time/level_generation.h"
#include "core/move/move_count.h"
#include "core/move/teleport_pairs.h"
#include "core/tiles/tile_codes.h"
#include "core/time/worker.h"
#include "levels/builtin/catalogue.h"
#include "player/selection_limits.h"
#include "player/settings.h"

#include <algorithm>

namespace velmora {

namespace {

// The values the process starts with, and resetLevelFlow puts back.
constexpr int32_t kNoLevelLoaded = -1;
constexpr uint32_t kNoGeneration = 0;
constexpr uint32_t kNoLoads = 0;
constexpr int kFadeClear = 0;

} // namespace

std::string levelNameText;
std::atomic<bool> levelLoading{false};
std::atomic<int32_t> loadedLevel{kNoLevelLoaded};
std::atomic<uint32_t> loadedGeneration{kNoGeneration};
int completionFadeAlpha = kFadeClear;
std::function<void(int32_t level)> onLevelFinished;

namespace {

constexpr int kFadeStep = 30;
constexpr int kFadeOpaque = 255;

std::atomic<uint32_t> loadsDone{kNoLoads};
std::atomic<bool> customLoadedLast{false};
uint32_t packsDone = 0;  // main thread only, like the completion step
// Set at a won level's first fade frame (before onLevelFinished), cleared at its last.
int32_t wonLevel = -1;  // main thread only, like the fade

Worker& loadLevelWorker() {
    static Worker worker("loadLevel", loadLevel);
    return worker;
}

void copyGridIntoBoard(const LevelGrid& stored) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int32_t code = stored[static_cast<size_t>(cell)] - 1;
        board[static_cast<size_t>(cell)].store(code);
        if (code == tile::OccupiedFloor) {
            playerCell = cell;
            placePlayerBlockOn(cell);
        }
    }
}

void endGame() {
    beginLevelGeneration();
    const LevelGrid& empty = emptyBoard();
    for (int cell = 0; cell < kCellCount; ++cell)
        board[static_cast<size_t>(cell)].store(empty[static_cast<size_t>(cell)] - 1);
    progress = kLastLevel;
    currentLevel = -1;
    progressIsHighest = true;
    playerCell = 0;
    loadedLevel = kNoLevelLoaded;
}

// After the last level of a pack from outside: the menu over the empty board, with the
// built-in progress as it was. Moves stay enabled, so that New game and the resume on the
// empty board play on as from start-up.
void endPack() {
    beginLevelGeneration();
    const LevelGrid& empty = emptyBoard();
    for (int cell = 0; cell < kCellCount; ++cell)
        board[static_cast<size_t>(cell)].store(empty[static_cast<size_t>(cell)] - 1);
    currentLevel = -1;
    playerCell = 0;
    loadedLevel = kNoLevelLoaded;
    if (isCustomLevel(lastLeftLevel.load())) lastLeftLevel = -1;
    movesEnabled = true;
    ++packsDone;
}

// The first frame of a fade: the level counts as finished when its own board holds no
// cell left to visit, whatever K asked for. A custom level raises no progress, so its fade
// is no won level for the save.
void noteFinishedLevel(int32_t level) {
    if (loadedLevel.load() != level || levelLoading.load() || !isLevelFinished()) return;
    if (!isCustomLevel(level)) wonLevel = level;
    if (onLevelFinished) onLevelFinished(level);
}

// A pack read as it is played gets its next level only now.
CompletionOutcome nextOfPack(int32_t next) {
    if (next >= levelSlotCount() && !growCustomPack()) {
        endPack();
        return CompletionOutcome::GameOver;
    }
    currentLevel = next;
    showLevelName(next);
    launchLoadLevel();
    movesEnabled = true;
    return CompletionOutcome::NextLevel;
}

} // namespace

void resetLevelFlow() {
    levelNameText.clear();
    levelLoading = false;
    loadedLevel = kNoLevelLoaded;
    loadedGeneration = kNoGeneration;
    loadsDone = kNoLoads;
    customLoadedLast = false;
    completionFadeAlpha = kFadeClear;
    onLevelFinished = nullptr;
    wonLevel = -1;
    packsDone = 0;
}

void showLevelName(int level) { levelNameText = levelName(settings.language, level); }

void launchLoadLevel() {
    // Raised only once the previous load has ended, so that its end cannot lower it again.
    loadLevelWorker().wait();
    levelLoading = true;
    loadLevelWorker().launch();
}

void waitForLoadLevel() { loadLevelWorker().wait(); }

void loadLevel() {
    const int32_t level = currentLevel.load();
    if (level < 0 || level >= levelSlotCount()) {
        levelLoading = false;
        return;
    }
    // Workers still busy with the level on the board end without touching this one.
    beginLevelGeneration();
    loadedLevel = level;
    loadedGeneration = currentLevelGeneration();
    customLoadedLast = isCustomLevel(level);
    keyTakenA = false;
    keyTakenB = false;
    keyTakenC = false;
    gatePhase = true;
    inputReady = false;
    movesLeft = moveBudget(level);
    setMovesMade(0);
    activeTeleportPairs = &teleportPairs(level);
    copyGridIntoBoard(grid(level));
    inputReady = true;
    loadsDone.fetch_add(1);
    levelLoading = false;
}

uint32_t levelLoadsDone() { return loadsDone.load(); }

bool customLevelLoadedLast() { return customLoadedLast.load(); }

uint32_t packsEnded() { return packsDone; }

void startPackLevel(int32_t level) {
    if (!isCustomLevel(level) || currentLevel.load() != -1) return;
    currentLevel = level;
    showLevelName(level);
    launchLoadLevel();
    movesEnabled = true;
}

int32_t wonLevelFading() { return wonLevel; }

bool isLevelFinished() {
    return std::none_of(board.begin(), board.end(),
                        [](const BoardCell& cell) { return tile::isUnfinished(cell.load()); });
}

void resetLevel() {
    if (!movesEnabled.load() || completionFadeAlpha > 0) return;
    const int32_t level = currentLevel.load();
    if (level >= 0) showLevelName(level);
    launchLoadLevel();
}

void requestSkip() { skipRequested = true; }

CompletionOutcome completionStep() {
    const int32_t level = currentLevel.load();
    if (level < 0) return CompletionOutcome::None;
    // Once the fade has begun it runs to its end.
    const bool finished = skipRequested.load() || completionFadeAlpha > 0 ||
                          (!levelLoading.load() && isLevelFinished());
    if (!finished) return CompletionOutcome::None;
    if (!skipMayAdvancePreview()) {
        skipRequested = false;
        return CompletionOutcome::None;
    }

    movesEnabled = false;
    if (completionFadeAlpha == kFadeClear) noteFinishedLevel(level);
    completionFadeAlpha = std::min(completionFadeAlpha + kFadeStep, kFadeOpaque);
    if (completionFadeAlpha < kFadeOpaque) return CompletionOutcome::Fading;

    completionFadeAlpha = kFadeClear;
    wonLevel = -1;
    skipRequested = false;
    const int32_t next = level + 1;
    if (isCustomLevel(level)) return nextOfPack(next);
    if (next > kLastLevel) {
        endGame();
        return CompletionOutcome::GameOver;
    }
    progress = std::max(progress.load(), next);
    currentLevel = next;
    showLevelName(next);
    launchLoadLevel();
    // A preview moved on by a skip stays a preview: moves, Escape and R stay ignored there.
    if (selectionOpen.load()) {
        applyArrowRule();
    } else {
        movesEnabled = true;
    }
    return CompletionOutcome::NextLevel;
}

} // namespace velmora
