#pragma once
// The closing screen after the last level: thirty levels solved, the moves of the player's
// best finishes against their par, and the stars won. It lies over the menu the game goes
// on to; any key closes it, and goes no further. Main thread only.
#include "app/screen_part.h"
#include "levels/settings.h"
#include "render/message_panel.h"

#include <array>
#include <cstdint>
#include <optional>

namespace velmora {

// Once per frame: shows it when the menu follows a win of the last level.
void updateClosingScreen();

bool closingScreenShown();
void hideClosingScreen();

struct GameTotals {
    int32_t moves = 0;  // the best finish of every level that has one
    int32_t par = 0;    // of the same levels
    int32_t stars = 0;  // levels finished in par
};
GameTotals gameTotals(const std::array<std::optional<int32_t>, 30>& fewestMoves);

MessageContents closingContents(Language language, const GameTotals& totals);

// Listed before the menu: while shown, it is the screen, the menu drawn under its panel.
ScreenPart& closingScreen();

void resetClosingScreen();

} // namespace velmora
