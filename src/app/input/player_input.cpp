/*
 * Turns window events into player input and carries two things from one event to the next: the
 * modifiers held and the gamepads' state. Key events update the modifiers through follow, and read
 * copies them into key and mouse presses. Pad presses come from feed as events arrive and from
 * repeats as time passes.
 */
#include "app/input/player_input.h"

namespace velmora {

void InputMapping::follow(const sf::Event::KeyEvent& key, bool pressed) {
    held = {key.shift, key.control};
    using Key = sf::Keyboard::Key;
    // A modifier's own event overrides the flags: pressing left Shift gives shift = true whatever
    // key.shift says.
    if (key.code == Key::LShift || key.code == Key::RShift) held.shift = pressed;
    if (key.code == Key::LControl || key.code == Key::RControl) held.control = pressed;
}

PlayerInput InputMapping::read(const sf::Event& event, const ToScene& toScene,
                               Clock::time_point now) {
    PlayerInput input;
    switch (event.type) {
    case sf::Event::KeyPressed:
        // Comes before the copy below, so that the press of a modifier already carries it.
        follow(event.key, true);
        input.presses.push_back(Press::key(event.key.code));
        input.presses.back().held = held;
        break;
    case sf::Event::KeyReleased: follow(event.key, false); break;
    // A release made while another window has the focus does not arrive here, so no modifier may
    // stay held.
    case sf::Event::LostFocus: held = {}; break;
    case sf::Event::MouseMoved:
        input.pointedAt = toScene({event.mouseMove.x, event.mouseMove.y});
        break;
    case sf::Event::MouseButtonPressed:
        input.presses.push_back(Press::click(
            event.mouseButton.button, toScene({event.mouseButton.x, event.mouseButton.y})));
        input.presses.back().held = held;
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
