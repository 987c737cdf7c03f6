#pragma once
// The five window sizes, 480 x 320 to 960 x 640 in steps of 120 x 80. The view stays the
// 960 x 640 scene, so only the window changes size.
#include "app/window/window_size.h"

#include <SFML/System/Vector2.hpp>

#include <string>

namespace velmora {

// 120 x (step + 3) by 80 x (step + 3).
sf::Vector2u windowSizeForStep(int step);
// "Resolution : 480*320"
std::string resolutionText(sf::Vector2u size);

// Start-up: the window to the saved step, and menu entry 5's text.
void setResolution(WindowSize& window);
// Menu entry 5: the next of the five sizes, after 960 x 640 back to 480 x 320.
void nextResolution(WindowSize& window);

} // namespace velmora
