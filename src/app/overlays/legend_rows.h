#pragma once
// What F1's legend lists for the board in play: the block, the moves-left countdown when
// the level has one, then each kind of tile on the board (a timed gate once closed and
// once open); at its foot, the inputs beyond the keys how to play names (the mouse, the
// gamepad, redo, fullscreen, the records overview).
#include "player/settings.h"
#include "render/panels/legend_panel.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmora {

// `movesLeft` is the countdown's value, when the level shows one.
std::vector<LegendRow> legendRows(Language language, std::span<const int32_t> boardCodes,
                                  std::optional<int32_t> movesLeft);

// The foot's lines, in the language; each fits the panel's width.
std::vector<std::string> legendKeyLines(Language language);

} // namespace velmora
