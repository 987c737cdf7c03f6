#pragma once
// One handled key press: what it does on the screen that is shown.
#include "app/key_targets.h"

#include <SFML/Window/Keyboard.hpp>

namespace velmora {

// The key on the screen shown, as its bindings say; the overlays are not asked.
void dispatchKey(const KeyTargets& targets, sf::Keyboard::Key key);

// A key press from the window: dispatched only while input is ready (to the topmost shown
// overlay that binds it, else to the screen), then input rests for the cool-down, so a held
// key moves at most once per cool-down. Input is already held when this returns, before the
// next event is looked at.
void handleKeyPress(const KeyTargets& targets, sf::Keyboard::Key key);

} // namespace velmora
