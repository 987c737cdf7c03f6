#pragma once
// One input from the player as every screen reads it: a key, a mouse button, a gamepad
// button or a character typed, and for a mouse button where it landed. What an input does
// is each screen's own business (app/input/key_bindings.h, app/screens/acting_part.h).
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

#include <optional>

namespace velmora {

// A gamepad's buttons as the game names them (app/input/gamepad.h maps the library's button
// numbers and axes onto these): the d-pad and the left stick give the four directions.
enum class PadButton { A, B, X, Y, Start, Back, Up, Down, Left, Right };

// The tables bind keys and pad buttons; a mouse button means something only where it lands,
// so a screen reads a click with its place (ActingPart::actionAt).
struct Input {
    // Text: a character typed (code: its code point), beside the key press that typed it.
    enum class Device { Keyboard, Mouse, Gamepad, Text };
    Device device;
    int code;

    static constexpr Input key(sf::Keyboard::Key key) { return {Device::Keyboard, key}; }
    static constexpr Input mouse(sf::Mouse::Button button) { return {Device::Mouse, button}; }
    static constexpr Input pad(PadButton button) {
        return {Device::Gamepad, static_cast<int>(button)};
    }
    static constexpr Input text(char32_t character) {
        return {Device::Text, static_cast<int>(character)};
    }
    constexpr bool operator==(const Input&) const = default;
};

// The modifier keys held with a press. The bindings never read them (Shift+Up is Up on
// every screen); a part that gives them a meaning of its own (the editor) reads them.
struct Held {
    bool shift = false;
    bool control = false;
    constexpr bool operator==(const Held&) const = default;
};

// One press of the player: the input, and for a mouse button where it landed (scene units,
// the window's view already applied, so every window size and view shows the same place).
struct Press {
    Input input;
    std::optional<sf::Vector2f> at;
    Held held{};

    static Press key(sf::Keyboard::Key key) { return {Input::key(key), std::nullopt}; }
    static Press click(sf::Mouse::Button button, sf::Vector2f where) {
        return {Input::mouse(button), where};
    }
    static Press pad(PadButton button) { return {Input::pad(button), std::nullopt}; }
    static Press text(char32_t character) { return {Input::text(character), std::nullopt}; }
};

} // namespace velmora
