#pragma once
// One handled input: a key, a mouse button or a gamepad button, and what it does on the
// screen that is shown. The mouse's place is in scene units (the window's view already
// applied), so every window size and view shows the same place.
#include "app/input/key_targets.h"
#include "app/input/press.h"

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Keyboard.hpp>

namespace velmora {

// The key on the screen shown, as its bindings say; the overlays are not asked.
void dispatchKey(const KeyTargets& targets, sf::Keyboard::Key key);

// A press from the window: dispatched only while input is ready (to the topmost shown
// overlay that binds it, else to the screen), then input rests for the cool-down, so a held
// key moves at most once per cool-down. Input is already held when this returns, before the
// next event is looked at. A click first points at its place, as a pointer move does.
void handlePress(const KeyTargets& targets, const Press& press);
void handleKeyPress(const KeyTargets& targets, sf::Keyboard::Key key);

// A character typed: the topmost shown part (the last overlay, else the screen) sees it when
// it reads text, with no guard and no cool-down, since the key press that typed it has
// just started one. Every other part never sees typed text.
void handleText(const KeyTargets& targets, char32_t character);

// A mouse button let go at `at` (scene units): the shown screen ends a drag.
void handleRelease(const KeyTargets& targets, sf::Mouse::Button button, sf::Vector2f at);

// The pointer moved to `at` (scene units): the shown screen highlights what is under it.
// Whether input is ready or not; no cool-down follows.
void handlePointer(const KeyTargets& targets, sf::Vector2f at);

} // namespace velmora
