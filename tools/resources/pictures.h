#pragma once
// The pictures besides the tile sheets.
#include "canvas.h"
#include "palette.h"

namespace velmora::art {

// Every tile at twice its size with its code under it, both colour sets, then each set's
// sheet at the 16 px of the smallest window as seen with normal vision and with the
// three colour-vision deficiencies: for people reviewing the art, not read by the game.
Canvas paintContactSheet(const Palette& normal, const Palette& alternative);
// The menu's highlight bar. The game stretches it to 700 x 68 and tints it orange, so it
// is drawn white with soft shading and rounded ends.
Canvas paintMenuBar();
// The window icon: the player's block standing on a floor slab.
Canvas paintIcon(const Palette& palette);

} // namespace velmora::art
