#pragma once
// F1's legend of the tiles on the board, as an overlay over play. While it is shown, the
// next handled key press only closes it. Main thread only.
#include "app/screens/screen_part.h"

namespace velmora {

bool legendShown();
void showLegend();
void hideLegend();

ScreenPart& legendOverlay();

} // namespace velmora
