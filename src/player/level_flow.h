#pragma once
// Moving from level to level: loading a level into the board on its worker, restarting,
// skipping, and the per-frame goal test with the completion fade.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

// The string levelNameText shows (Windows-1252 bytes). Main thread only; the app copies it onto
// the drawn text.
extern std::string levelNameText;
// Sets levelNameText to the name of `level` in the current language.
void showLevelName(int level);

// Launches the loadLevel worker for currentLevel (waits for a previous load first).
void launchLoadLevel();
// Waits for a running load to end (tests, and the way out).
void waitForLoadLevel();

// The loadLevel worker body: copies level currentLevel into the board, with its budget,
// teleporter pairs, start cell and block position, while key presses are held off.
void loadLevel();
// Set from just before a load starts until it has copied the whole grid. The goal test
// skips its check meanwhile: a half-copied board must never count as finished.
extern std::atomic<bool> levelLoading;
// The level the board holds as loaded (which currentLevel need not name after a resume
// from the menu), and the level generation its load began; -1 before the first load and
// once the game is over. Read them once levelLoading is clear: the board holds that level
// only while the generation is still the current one.
extern std::atomic<int32_t> loadedLevel;
extern std::atomic<uint32_t> loadedGeneration;

// Whether a level from a file was loaded since the last built-in one: the board then no
// longer holds what a player left or started with, even once it is empty again.
bool customLevelLoadedLast();

// Counts the loads that have copied their level in full; a change tells that a level has
// just started afresh.
uint32_t levelLoadsDone();

// Counts the packs from outside played to their end; a change tells that the last level
// of a pack was just won (or skipped) and no level is shown.
uint32_t packsEnded();

// Opens custom level `level` (an index from 30 on) from a screen that shows no level: its
// pack follows from it, as --play goes through its pack.
void startPackLevel(int32_t level);

// Called once per finished level, at the first frame of its fade, with the level's index:
// only when the board really holds no cell left to visit, so K records nothing, and only
// for a level that was loaded (resuming on the empty board finishes nothing).
extern std::function<void(int32_t level)> onLevelFinished;

// The level whose fade is running because the player finished it (not a skip), -1 at any
// other time. Main thread only.
int32_t wonLevelFading();

// The goal test: no cell of the board holds a code that still needs a visit.
bool isLevelFinished();

// R: restarts the level on the board, unless moves are held (a fade, a boost's wait, the
// selection).
void resetLevel();
// K: the level on the board counts as finished at the next completion step.
void requestSkip();

// The level flow back to how the process starts (tests): the name, the load flag, the
// level loaded and the count of loads, the fade, and no hook on finished levels.
void resetLevelFlow();

// Alpha of the completion fade for the frame being drawn, 0 when no fade is running.
// Main thread only; the app copies it onto the fade rectangle.
extern int completionFadeAlpha;

enum class CompletionOutcome {
    None,       // the level is not finished (or is still loading)
    Fading,     // one more frame of the fade
    NextLevel,  // the fade ended and the next level is loading
    GameOver,   // the last level was finished: the board is empty, the menu shows
};
// The goal test and one completion step; the main loop calls it once per frame while a
// level is shown, after the frame's events.
//
// In the level selection a skip moves the preview on like a finished level, except on
// level 29: there the selection has no next level to show (skipMayAdvancePreview()), so
// the skip is dropped and nothing else happens. currentLevel never reaches 30.
CompletionOutcome completionStep();

} // namespace velmora
