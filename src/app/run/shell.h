#pragma once
// What the application owns for the whole run: the sound, the window and everything drawn
// in it. Workers never touch these; they publish plain values the main loop applies.
#include "app/sound/audio.h"
#include "app/input/player_input.h"
#include "render/board/scene.h"

#include <SFML/Graphics/RenderWindow.hpp>

namespace velmora {

struct Shell {
    Audio audio;
    sf::RenderWindow window;
    Scene scene;
    InputMapping input;
};

} // namespace velmora
