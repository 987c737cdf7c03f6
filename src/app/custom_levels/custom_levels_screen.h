#pragma once
// The custom-levels screen, F2 from the main menu: the levels and packs of the player's
// level folder (levels/folder/level_folder.h), each with its solved mark, record and par, or why
// its file cannot be played. Return plays (the rest of a pack follows), E edits, N starts
// a new level, C copies the chosen level's code, Ctrl+V takes one in, Escape goes back to
// the menu. While open it stands in the menu's place, so a level played from it comes back
// to it, by Escape or, past the pack's end (app/custom_levels/pack_end_screen.h), after the
// last level of its pack. Main thread only.
#include "app/screens/screen_part.h"

namespace velmora {

void openCustomLevels();
void closeCustomLevels();
bool customLevelsOpen();

// Stops the workers that read the level folder and prove the pars: while the list is out
// of sight, and on every way out.
void stopCustomLevelsWorkers();

ScreenPart& customLevelsScreen();

} // namespace velmora
