#pragma once
// One handled key press: what it does on the screen that is shown.
#include "app/shell.h"

#include <SFML/Window/Keyboard.hpp>

namespace velmora {

void dispatchKey(Shell& shell, sf::Keyboard::Key key);

} // namespace velmora
