#pragma once
// The overlays of a player's first hour, drawn over everything else and only at their
// moments: how to play, the win banner, the closing screen. Main thread only.
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

namespace velmora {

// Start-up: reads what the player has already seen.
void connectOverlays();

// Once per frame, before drawing.
void updateOverlays();

// A key press while an overlay that waits for a key is up: closes it. Returns whether the
// key was taken (it then goes no further).
bool closeOverlayOnKey();

void drawOverlays(sf::RenderTarget& target, const sf::Font& font);

} // namespace velmora
