#pragma once
// The game's one input mapping: every event of the player's devices turned into what the
// screens read. A key press, a mouse button (with its place in the scene) and a gamepad
// button become presses (app/key_dispatch.h); a pointer move becomes a place pointed at.
// The gamepads' own state (held directions, their repeat) is kept here too. Main thread.
#include "app/input/gamepad.h"
#include "app/input/key_dispatch.h"

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>

#include <functional>
#include <optional>
#include <vector>

namespace velmora {

struct PlayerInput {
    std::vector<Press> presses;
    std::optional<sf::Vector2f> pointedAt;  // the pointer moved there (scene units)
    std::optional<char32_t> typed;          // a character typed (read by the editor only)
    struct Release {
        sf::Mouse::Button button;
        sf::Vector2f at;
    };
    std::optional<Release> released;        // a mouse button let go there (scene units)
};

// A window pixel to scene units, through the window's view (mapPixelToCoords): right at
// every window size and with any viewport.
using ToScene = std::function<sf::Vector2f(sf::Vector2i)>;

class InputMapping {
public:
    using Clock = Gamepads::Clock;

    // What `event` says at `now`; nothing for events no device of the player sent (the
    // close request, focus, resizes: the main loop's own business).
    PlayerInput read(const sf::Event& event, const ToScene& toScene, Clock::time_point now);
    // The pad directions held long enough to press again by `now`.
    std::vector<Press> repeats(Clock::time_point now);

private:
    // Shift and Ctrl as their own presses and releases leave them, for a mouse button: a
    // click's event does not say which modifiers are held.
    void follow(const sf::Event::KeyEvent& key, bool pressed);

    Gamepads gamepads;
    Held held;
};

} // namespace velmora
