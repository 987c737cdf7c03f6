#pragma once
// A part whose presses become actions of its own type: its bindings say which input asks
// for which action, and it carries them out. The type belongs to the part alone (an enum in
// its files, or a value that brings along what came with the input, as the editor's typed
// character), so a new part adds nothing to what the others share. Main thread only.
#include "app/screens/screen_part.h"

#include <optional>

namespace velmora {

template <class Action>
class ActingPart : public ScreenPart {
public:
    // The action `input` asks for; nothing when the part does not bind it.
    virtual std::optional<Action> actionFor(Input, KeyboardLayout) const { return std::nullopt; }
    // A mouse button pressed at `at` (scene units): the action of a click there. A part
    // that reads no places takes a click as it takes any other input.
    virtual std::optional<Action> actionAt(Input click, sf::Vector2f /*at*/, KeyboardLayout layout) const {
        return actionFor(click, layout);
    }
    // The whole press: a part that gives the modifier keys held a meaning of its own reads
    // them here; the others see the input alone (and a click's place).
    virtual std::optional<Action> actionOf(const Press& press, KeyboardLayout layout) const {
        return press.at ? actionAt(press.input, *press.at, layout) : actionFor(press.input, layout);
    }
    // Carries out one of its actions; the guards of each action are in what it calls.
    virtual void perform(Action, const KeyTargets&) = 0;

    bool take(const Press& press, KeyboardLayout layout, const KeyTargets& targets) final {
        const std::optional<Action> action = actionOf(press, layout);
        if (!action) return false;
        perform(*action, targets);
        return true;
    }
};

} // namespace velmora
