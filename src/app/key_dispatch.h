#pragma once
// One handled key press: what it does on the screen that is shown.
#include "app/audio.h"
#include "app/resolution.h"

#include <SFML/Window/Keyboard.hpp>

#include <functional>

namespace velmora {

// What a key press reaches beyond the game state.
struct KeyTargets {
    Audio& audio;
    WindowSize& windowSize;        // the resolution entry resizes the window
    std::function<void()> quit;  // the Quit entry
};

void dispatchKey(const KeyTargets& targets, sf::Keyboard::Key key);

// A key press from the window: dispatched only while input is ready, then input rests for
// the cool-down, so a held key moves at most once per cool-down. Input is already held
// when this returns, before the next event is looked at.
void handleKeyPress(const KeyTargets& targets, sf::Keyboard::Key key);

} // namespace velmora
