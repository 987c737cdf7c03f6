#pragma once
// The closing panel after the last level, an extra the player switches on: thirty levels
// solved, the moves of the player's best finishes against their par, and the stars won. It
// lies over the menu the game goes on to and takes no key: the menu's first key acts, and
// closes it. Main thread only.
#include "app/screens/screen_part.h"
#include "player/settings.h"
#include "render/panels/message_panel.h"

#include <array>
#include <cstdint>
#include <optional>

namespace velmora {

// Once per frame: shows it when the menu follows a win of the last level.
void updateClosingPanel();

bool closingPanelShown();
void hideClosingPanel();

struct GameTotals {
    int32_t moves = 0;  // the best finish of every level that has one
    int32_t par = 0;    // of the same levels
    int32_t stars = 0;  // levels finished in par
};
GameTotals gameTotals(const std::array<std::optional<int32_t>, 30>& fewestMoves);

MessageContents closingContents(Language language, const GameTotals& totals);

// An overlay over the menu.
ScreenPart& closingPanel();

void resetClosingPanel();

} // namespace velmora
