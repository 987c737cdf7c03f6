#pragma once
// The level selection: the board previews any level from 0 up to the highest reached, two
// arrows tell which way the choice can still go, Return starts the shown level.
// Main thread only (key handling). The title is built from `currentLevel` by the frame.
//
// While the selection is open `movesEnabled` stays clear, so moves, Escape and R do
// nothing there, also after K has moved the preview on. K never moves the preview past
// level 29 (the completion step asks skipMayAdvancePreview()), so a level is always shown
// while the selection is open and the menu never opens with the selection still open.
#include "player/selection_limits.h"

#include <cstdint>

namespace velmora {

void openSelection();
void stepSelectionLeft();   // Left arrow: reloads the preview even at index 0
void stepSelectionRight();  // Right arrow: reloads the preview even at the limit
void confirmSelection();    // Return: plays the picked level from its start


} // namespace velmora
