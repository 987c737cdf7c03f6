#pragma once
// Every screen and overlay of the game, in one list each. A new screen or overlay is a
// file pair with its ScreenPart and one line in app/screens.cpp. Main thread only.
#include "app/screens/screen_part.h"

#include <vector>

namespace velmora {

// The first listed screen that is shown when the game's variables name `named`.
ScreenPart& screenShownFor(Screen named);
// The screen shown now, from `currentLevel` and `selectionOpen`.
ScreenPart& shownScreen();
// The overlays shown over `screen` now, bottom to top.
std::vector<ScreenPart*> overlaysOver(const ScreenPart& screen);

// Start-up, once the font is loaded: each part's own drawables.
void buildScreenParts(const Scene& scene);
// Once per frame: the shown screen's update, then each shown overlay's.
void updateScreenParts(Scene& scene, const FrameInfo& info);
// Draws the frame: the board, the screen that `info` names, the overlays shown over it.
void drawShownFrame(sf::RenderTarget& target, Scene& scene, const FrameInfo& info);
// Every part back to how the process starts.
void resetScreenParts();

// The board layers and those of the screen `info` names, bottom to top (tests).
std::vector<Layer> composeFrame(SceneDrawables& scene, const FrameInfo& info);

} // namespace velmora
