#pragma once
// Moving from level to level: loading a level into the board on its worker, restarting,
// skipping, and the per-frame goal test with the completion fade.
#include <cstdint>
#include <string>

namespace velmora {

// The string levelNameText shows (Latin-1 bytes). Main thread only; the app copies it onto
// the drawn text.
extern std::string levelNameText;
// Sets levelNameText to the name of `level` in the current language.
void showLevelName(int level);

// Launches the loadLevel worker for currentLevel (waits for a previous load first).
void launchLoadLevel();
// Waits for a running load to end (tests, and the way out).
void waitForLoadLevel();

} // namespace velmora
