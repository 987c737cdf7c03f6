#pragma once
// The game's one window: a 960 x 640 scene in a window the player cannot resize.
#include <SFML/Graphics/RenderWindow.hpp>

namespace velmora {

// Opens the window titled "Velmora" at (100, 100), shown at 480 x 320 until the saved
// resolution applies.
void openGameWindow(sf::RenderWindow& window);

// Fullscreen: the window made again without a frame, covering the screen of `screen` pixels
// from its top-left corner (the video mode stays as it is).
void openFullscreenWindow(sf::RenderWindow& window, sf::Vector2u screen);

// Back from fullscreen: the game's window made again as it opens, then at `place` and
// `size`; its view is the 960 x 640 scene again.
void reopenGameWindow(sf::RenderWindow& window, sf::Vector2i place, sf::Vector2u size);

// The window icon from icon.png; a missing or too small picture keeps the default icon.
void setWindowIcon(sf::Window& window);

} // namespace velmora
