#pragma once
// What the player's aids draw over the play screen: the dead-end notice on a dark band
// above the help line, the hint's arrow on the side of the block it points to, and while a
// hint is slow to come, three dots on a dark bubble at the block's upper right corner.
#include "core/board.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct AidOverlay {
    sf::RectangleShape noticeBand;
    sf::Text noticeText;
    sf::ConvexShape hintArrow;
    sf::RectangleShape thinkingBubble;
    std::array<sf::CircleShape, 3> thinkingDots;
    std::string noticeShown;  // the notice's string as last laid out
};

// Font, sizes and colours; start-up, once the font is loaded.
void buildAidOverlay(AidOverlay& overlay, const sf::Font& font);

struct AidOverlayView {
    std::string notice;              // Windows-1252 bytes; empty: no notice
    std::optional<Direction> hint;
    bool thinking = false;           // a hint is still being searched
    int blockCell = 0;
};

// Lays out what `view` shows and lists it, bottom to top. Needs no graphics context.
std::vector<const sf::Drawable*> composeAidOverlay(AidOverlay& overlay, const AidOverlayView& view);

} // namespace velmora
