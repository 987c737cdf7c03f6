#pragma once
// Whether F1's legend is over the board. While it is, the next handled key press only
// closes it. Main thread only.
namespace velmora {

bool legendShown();
void showLegend();
void hideLegend();

} // namespace velmora
