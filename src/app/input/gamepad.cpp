#include "app/input/gamepad.h"

#include <cmath>

namespace velmora {
namespace {

struct ButtonRow {
    unsigned number;
    PadButton button;
};

constexpr ButtonRow kButtons[] = {
    {kPadButtonA, PadButton::A},         {kPadButtonB, PadButton::B},
    {kPadButtonX, PadButton::X},         {kPadButtonY, PadButton::Y},
    {kPadButtonBack, PadButton::Back},   {kPadButtonStart, PadButton::Start},
};

std::optional<PadButton> buttonOf(unsigned number) {
    for (const ButtonRow& row : kButtons)
        if (row.number == number) return row.button;
    return std::nullopt;
}

// The direction the two axes point in: the one further from rest, once past the dead zone.
// Up and left are negative on both the stick and the d-pad, as Linux's joystick driver
// reports them and SFML 2.5 passes them on (read from the driver's conventions: no pad was
// at hand to try; a pad whose d-pad runs the other way would show up here).
std::optional<PadButton> directionOf(float x, float y) {
    if (std::abs(x) < kPadDeadZone && std::abs(y) < kPadDeadZone) return std::nullopt;
    if (std::abs(x) >= std::abs(y)) return x < 0.f ? PadButton::Left : PadButton::Right;
    return y < 0.f ? PadButton::Up : PadButton::Down;
}

} // namespace

std::optional<PadEvent> padEventOf(const sf::Event& event) {
    using Kind = PadEvent::Kind;
    switch (event.type) {
    case sf::Event::JoystickButtonPressed:
    case sf::Event::JoystickButtonReleased: {
        const bool pressed = event.type == sf::Event::JoystickButtonPressed;
        PadEvent pad{pressed ? Kind::ButtonPressed : Kind::ButtonReleased};
        pad.pad = event.joystickButton.joystickId;
        pad.button = event.joystickButton.button;
        return pad;
    }
    case sf::Event::JoystickMoved: {
        PadEvent pad{Kind::AxisMoved};
        pad.pad = event.joystickMove.joystickId;
        pad.axis = event.joystickMove.axis;
        pad.position = event.joystickMove.position;
        return pad;
    }
    case sf::Event::JoystickConnected:
    case sf::Event::JoystickDisconnected: {
        const bool connected = event.type == sf::Event::JoystickConnected;
        PadEvent pad{connected ? Kind::Connected : Kind::Disconnected};
        pad.pad = event.joystickConnect.joystickId;
        return pad;
    }
    default: return std::nullopt;
    }
}

std::vector<PadButton> Gamepads::feed(const PadEvent& event, Clock::time_point now) {
    using Kind = PadEvent::Kind;
    switch (event.kind) {
    // A pad plugged in starts at rest; one unplugged lets go of all it held.
    case Kind::Connected:
    case Kind::Disconnected: pads.erase(event.pad); return {};
    case Kind::ButtonReleased: return {};
    case Kind::ButtonPressed: {
        if (const std::optional<PadButton> button = buttonOf(event.button)) return {*button};
        return {};
    }
    case Kind::AxisMoved: break;
    }

    // A pad that was there before the game started reports no connection: its first event
    // makes it known.
    Pad& pad = pads[event.pad];
    Source* source = nullptr;
    switch (event.axis) {
    case sf::Joystick::X: source = &pad.stick; source->x = event.position; break;
    case sf::Joystick::Y: source = &pad.stick; source->y = event.position; break;
    case sf::Joystick::PovX: source = &pad.dpad; source->x = event.position; break;
    case sf::Joystick::PovY: source = &pad.dpad; source->y = event.position; break;
    default: return {};  // the right stick and the triggers do nothing
    }
    const std::optional<PadButton> direction = directionOf(source->x, source->y);
    if (direction == source->held) return {};
    source->held = direction;
    if (!direction) return {};
    source->nextRepeat = now + kPadRepeatDelay;
    return {*direction};
}

std::vector<PadButton> Gamepads::repeats(Clock::time_point now) {
    std::vector<PadButton> pressed;
    for (auto& entry : pads) {
        for (Source* source : {&entry.second.dpad, &entry.second.stick}) {
            if (!source->held || now < source->nextRepeat) continue;
            pressed.push_back(*source->held);
            source->nextRepeat = now + kPadRepeatInterval;
        }
    }
    return pressed;
}

} // namespace velmora
