#pragma once
// The level editor's screen: the drawing where play draws the board, the palette in the
// top row, the selected tile and the status in the bottom row (rows 0 and 19 stay
// background in every level, so nothing of the level is hidden). Main thread only.
#include "app/editor/editor_palette.h"
#include "app/screens/screen_part.h"

namespace velmora {

ScreenPart& editorScreen();

// Where each tile of the palette (app/editor_palette.h) is drawn.
sf::FloatRect palettePlace(int index);

} // namespace velmora
