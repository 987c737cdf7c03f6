/*
 * Looks up an action by key, layout and screen in one constant table. actionFor finds the key's
 * row for the layout, and onScreen picks that row's column for the screen; nothing is stored
 * between calls.
 */
#include "app/key_bindings.h"

#include <array>

namespace velmora {
namespace {

using Key = sf::Keyboard::Key;

// One key's meaning: the two flags say on which layouts the row counts, and the three actions are
// one per screen, Action::None where the key does nothing.
struct Binding {
    Key key;
    bool azerty;
    bool qwerty;
    Action menu;
    Action selection;
    Action play;
};

// A key may stand in several rows only if their layouts differ, since the first match ends the
// search.
constexpr std::array kBindings{
    Binding{Key::Return, true, true, Action::ActivateEntry, Action::StartLevel, Action::None},
    Binding{Key::M, true, true, Action::ToggleMute, Action::ToggleMute, Action::ToggleMute},
    Binding{Key::Escape, true, true, Action::ResumeAtProgress, Action::None, Action::LeaveLevel},
    Binding{Key::Down, true, true, Action::CursorDown, Action::None, Action::MoveDown},
    Binding{Key::Up, true, true, Action::CursorUp, Action::None, Action::MoveUp},
    Binding{Key::Left, true, true, Action::None, Action::PreviousLevel, Action::MoveLeft},
    Binding{Key::Right, true, true, Action::None, Action::NextLevel, Action::MoveRight},
    Binding{Key::S, true, true, Action::None, Action::None, Action::MoveDown},
    Binding{Key::D, true, true, Action::None, Action::None, Action::MoveRight},
    Binding{Key::Z, true, false, Action::None, Action::None, Action::MoveUp},
    Binding{Key::W, false, true, Action::None, Action::None, Action::MoveUp},
    Binding{Key::Q, true, false, Action::None, Action::None, Action::MoveLeft},
    Binding{Key::A, false, true, Action::None, Action::None, Action::MoveLeft},
    Binding{Key::R, true, true, Action::None, Action::None, Action::RestartLevel},
    Binding{Key::K, true, true, Action::None, Action::SkipLevel, Action::SkipLevel},
    Binding{Key::F1, true, true, Action::None, Action::None, Action::ShowLegend},
    Binding{Key::Backspace, true, true, Action::None, Action::None, Action::Undo},
    Binding{Key::U, true, true, Action::None, Action::None, Action::Undo},
    Binding{Key::H, true, true, Action::None, Action::None, Action::Hint},
};

constexpr bool belongsTo(const Binding& binding, KeyboardLayout layout) {
    // Every layout but Azerty reads the qwerty flag.
    return layout == KeyboardLayout::Azerty ? binding.azerty : binding.qwerty;
}

constexpr Action onScreen(const Binding& binding, Screen screen) {
    switch (screen) {
    case Screen::Menu: return binding.menu;
    case Screen::Selection: return binding.selection;
    case Screen::Play: return binding.play;
    }
    return Action::None;
}

} // namespace

Action actionFor(Key key, KeyboardLayout layout, Screen screen) {
    for (const Binding& binding : kBindings) {
        // Z on QWERTY: its only row has qwerty false, so the loop runs out and the result is
        // Action::None. A matching row ends the search even when its column is None, as for S in
        // the menu.
        if (binding.key == key && belongsTo(binding, layout)) return onScreen(binding, screen);
    }
    return Action::None;
}

} // namespace velmora
