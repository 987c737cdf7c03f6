#pragma once
// The game's one window: a 960 x 640 scene in a window the player cannot resize.
#include <SFML/Graphics/RenderWindow.hpp>

namespace velmora {

// Opens the window titled "Velmora" at (100, 100), shown at 480 x 320 until the saved
// resolution applies.
void openGameWindow(sf::RenderWindow& window);

// The window icon from icon.png; a missing or too small picture keeps the default icon.
void setWindowIcon(sf::Window& window);

} // namespace velmora
