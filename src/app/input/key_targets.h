#pragma once
// What an input reaches beyond the game state.
#include "app/sound/audio.h"
#include "app/window/resolution.h"

#include <functional>

namespace velmora {

struct KeyTargets {
    Audio& audio;
    WindowSize& windowSize;        // the resolution entry resizes the window
    std::function<void()> quit;  // the Quit entry
};

} // namespace velmora
