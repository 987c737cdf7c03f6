#pragma once
// The gamepads as the game reads them: the library's joystick events (a button, an axis, a
// pad plugged in or out) and the time, turned into presses of the game's pad buttons
// (PadButton, app/input/press.h), which the screens bind like keys.
//
// Buttons press once. The d-pad and the left stick give the four directions: past the dead
// zone a direction presses once and then repeats while it is held, as a held key repeats;
// back inside the dead zone, or with the pad unplugged, it stops. Nothing here touches a
// device, so tests feed it events and times. Main thread only.
#include "app/input/press.h"

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Joystick.hpp>

#include <chrono>
#include <map>
#include <optional>
#include <vector>

namespace velmora {

// One joystick event, as the library reports it.
struct PadEvent {
    enum class Kind { ButtonPressed, ButtonReleased, AxisMoved, Connected, Disconnected };
    Kind kind;
    unsigned pad = 0;
    unsigned button = 0;                        // the library's button number
    sf::Joystick::Axis axis = sf::Joystick::X;  // an axis that moved
    float position = 0.f;                       // where it is now, -100..100
};

// The joystick events of the window; nothing for any other event.
std::optional<PadEvent> padEventOf(const sf::Event& event);

// The library's button numbers for the face and middle buttons, as Linux's joystick driver
// numbers those of an Xbox-style pad (xpad, and most pads that copy its layout).
inline constexpr unsigned kPadButtonA = 0;
inline constexpr unsigned kPadButtonB = 1;
inline constexpr unsigned kPadButtonX = 2;
inline constexpr unsigned kPadButtonY = 3;
inline constexpr unsigned kPadButtonBack = 6;
inline constexpr unsigned kPadButtonStart = 7;

// An axis inside this (of 100) is at rest: a worn stick never rests at exactly 0.
inline constexpr float kPadDeadZone = 40.f;
// A held direction presses again after this, then at every interval, as a held key does.
inline constexpr std::chrono::milliseconds kPadRepeatDelay{400};
inline constexpr std::chrono::milliseconds kPadRepeatInterval{80};

class Gamepads {
public:
    using Clock = std::chrono::steady_clock;

    // The presses `event` makes at `now` (none, or one).
    std::vector<PadButton> feed(const PadEvent& event, Clock::time_point now);
    // The directions held long enough to press again by `now`; at most one press each per
    // call, so a late frame never sends a burst.
    std::vector<PadButton> repeats(Clock::time_point now);

private:
    // A direction source: the d-pad or the left stick, with what it holds.
    struct Source {
        float x = 0.f;
        float y = 0.f;
        std::optional<PadButton> held;
        Clock::time_point nextRepeat{};
    };
    struct Pad {
        Source dpad;
        Source stick;
    };

    std::map<unsigned, Pad> pads;
};

} // namespace velmora
