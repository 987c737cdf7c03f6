#pragma once
// Which key does what, per keyboard layout and per screen. The move letters follow the
// layout (Z/Q on AZERTY, W/A on QWERTY) so that they sit in the same place under the
// player's hand; everything else is the same on both layouts.
#include "levels/settings.h"
#include "render/frame.h"

#include <SFML/Window/Keyboard.hpp>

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
};

// The action of `key` on `screen` with `layout`; Action::None for keys the game ignores.
Action actionFor(sf::Keyboard::Key key, KeyboardLayout layout, Screen screen);

} // namespace velmora
