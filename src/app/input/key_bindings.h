#pragma once
// The rows of the screens' binding tables. Each screen keeps a table of its own, from
// inputs to actions of its own type (app/screens/acting_part.h); the move letters follow
// the layout (Z/Q on AZERTY, W/A on QWERTY) so that they sit in the same place under the
// player's hand, everything else is the same on both layouts.
#include "app/input/press.h"
#include "player/settings.h"

#include <array>
#include <cstddef>
#include <optional>

namespace velmora {

// One row of a screen's table: the input, the layouts it belongs to, and the action.
template <class Action>
struct Binding {
    Input input;
    bool azerty;
    bool qwerty;
    Action action;

    constexpr bool belongsTo(KeyboardLayout layout) const {
        return layout == KeyboardLayout::Azerty ? azerty : qwerty;
    }
};

// Shorthand for a key on both layouts, or on one.
template <class Action>
constexpr Binding<Action> bothLayouts(sf::Keyboard::Key key, Action action) {
    return {Input::key(key), true, true, action};
}
template <class Action>
constexpr Binding<Action> azertyOnly(sf::Keyboard::Key key, Action action) {
    return {Input::key(key), true, false, action};
}
template <class Action>
constexpr Binding<Action> qwertyOnly(sf::Keyboard::Key key, Action action) {
    return {Input::key(key), false, true, action};
}
// A gamepad button, the same on both layouts.
template <class Action>
constexpr Binding<Action> onPad(PadButton button, Action action) {
    return {Input::pad(button), true, true, action};
}

// The action `input` is bound to in `table` with `layout`; nothing when it is unbound.
template <class Action, std::size_t N>
constexpr std::optional<Action> actionIn(const std::array<Binding<Action>, N>& table, Input input,
                                         KeyboardLayout layout) {
    for (const Binding<Action>& binding : table)
        if (binding.input == input && binding.belongsTo(layout)) return binding.action;
    return std::nullopt;
}

} // namespace velmora
