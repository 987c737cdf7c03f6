#pragma once
// The game's input mapping: what the player can ask for (the actions), and the tables that
// bind inputs to them. Each screen keeps a table of its own (app/screen_part.h); the move
// letters follow the layout (Z/Q on AZERTY, W/A on QWERTY) so that they sit in the same
// place under the player's hand, everything else is the same on both layouts.
#include "core/game_state.h"
#include "player/settings.h"

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

#include <span>

namespace velmora {

enum class Action {
    None,
    ActivateEntry,     // Return in the menu
    StartLevel,        // Return in the selection
    ToggleMute,
    ResumeAtProgress,  // Escape in the menu
    LeaveLevel,        // Escape in play
    RestartLevel,
    SkipLevel,
    CursorUp,
    CursorDown,
    PreviousLevel,
    NextLevel,
    MoveDown,
    MoveUp,
    MoveRight,
    MoveLeft,
    ShowLegend,  // F1 in play
    Undo,  // the aids, in play only, on keys the game leaves unused
    Hint,
    Redo,  // Y in play: what undo took back
    CloseOverlay,  // any key while the legend is over the board
    ShowHowToPlay,  // F1 while the legend is over the board: closes it for how to play
    ShowRecords,   // Tab in the selection: the records overview
    PreviousPage,  // the records overview's pages
    NextPage,
    ShowCustomLevels,  // F2 in the menu: the custom-levels screen
    ShowOptions,       // F3 in the menu: the options screen
    EditLevel,         // the custom-levels screen's E, N, Escape and a click on a line
    NewLevel,
    BackToMenu,
    PickPointed,
    EditorAction,  // the editor's own inputs, which it tells apart itself (app/editor_screen.cpp)
    Ignore,  // taken by an overlay that does nothing with it: the screen under it never sees it
};

// A gamepad's buttons as the game names them (app/gamepad.h maps the library's button
// numbers and axes onto these): the d-pad and the left stick give the four directions.
enum class PadButton { A, B, X, Y, Start, Back, Up, Down, Left, Right };

// One input from the player: a key, a mouse button or a gamepad button. The tables bind
// keys and pad buttons; a mouse button means something only where it lands, so a screen
// reads a click with its place (ScreenPart::actionAt).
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

// One row of a screen's table: the input, the layouts it belongs to, and the action.
struct Binding {
    Input input;
    bool azerty;
    bool qwerty;
    Action action;
};

// Shorthand for a key on both layouts, or on one.
constexpr Binding bothLayouts(sf::Keyboard::Key key, Action action) {
    return {Input::key(key), true, true, action};
}
constexpr Binding azertyOnly(sf::Keyboard::Key key, Action action) {
    return {Input::key(key), true, false, action};
}
constexpr Binding qwertyOnly(sf::Keyboard::Key key, Action action) {
    return {Input::key(key), false, true, action};
}
// A gamepad button, the same on both layouts.
constexpr Binding onPad(PadButton button, Action action) {
    return {Input::pad(button), true, true, action};
}

// The action `input` is bound to in `table` with `layout`; Action::None when unbound.
Action actionIn(std::span<const Binding> table, Input input, KeyboardLayout layout);

} // namespace velmora
