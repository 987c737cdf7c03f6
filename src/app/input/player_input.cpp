#include "app/input/player_input.h"

namespace velmora {

PlayerInput InputMapping::read(const sf::Event& event, const ToScene& toScene,
                               Clock::time_point now) {
    PlayerInput input;
    switch (event.type) {
    case sf::Event::KeyPressed: input.presses.push_back(Press::key(event.key.code)); break;
    case sf::Event::MouseMoved:
        input.pointedAt = toScene({event.mouseMove.x, event.mouseMove.y});
        break;
    case sf::Event::MouseButtonPressed:
        input.presses.push_back(Press::click(
            event.mouseButton.button, toScene({event.mouseButton.x, event.mouseButton.y})));
        break;
    case sf::Event::MouseButtonReleased:
        input.released = PlayerInput::Release{
            event.mouseButton.button, toScene({event.mouseButton.x, event.mouseButton.y})};
        break;
    case sf::Event::TextEntered: input.typed = event.text.unicode; break;
    default:
        if (const std::optional<PadEvent> pad = padEventOf(event))
            for (PadButton button : gamepads.feed(*pad, now))
                input.presses.push_back(Press::pad(button));
        break;
    }
    return input;
}

std::vector<Press> InputMapping::repeats(Clock::time_point now) {
    std::vector<Press> presses;
    for (PadButton button : gamepads.repeats(now)) presses.push_back(Press::pad(button));
    return presses;
}

} // namespace velmora
