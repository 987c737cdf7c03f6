#pragma once
// F1 in the editor: its keys, and the legend of every tile with the character that paints
// it. An overlay of its own over the editor; any input closes it. Main thread only.
#include "app/screens/screen_part.h"

namespace velmora {

void showEditorHelp();
bool editorHelpShown();

ScreenPart& editorHelpOverlay();

} // namespace velmora
