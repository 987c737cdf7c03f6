#pragma once
// The end of a pack of levels from files (a level alone is a pack of one): a small page over
// the empty board with the pack finished, the last level's moves against its par and the
// record, then Return for the custom-levels list (or, for a pack the command line played,
// the end of the game) and Escape for the menu. The editor's trial play has none: it goes
// back to the editor. Main thread only.
#include "app/screens/screen_part.h"

namespace velmora {

ScreenPart& packEndScreen();

} // namespace velmora
