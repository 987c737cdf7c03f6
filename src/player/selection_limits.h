#pragma once
// How far the level selection's choice may go, which arrows it shows, and whether a skip
// may move its preview on: what the completion step needs of the selection. Main thread only.
#include <cstdint>

namespace velmora {

// The last index the choice may reach: the highest level reached (0..29).
int32_t selectionLimit();

// leftArrowShown exactly when the picked level is above 0, rightArrowShown exactly when
// it is below the limit.
void applyArrowRule();

// For the completion step while the selection is open: true when a skip may move the
// preview on to the next level, false on level 29, where there is no next level to show.
bool skipMayAdvancePreview();

} // namespace velmora
