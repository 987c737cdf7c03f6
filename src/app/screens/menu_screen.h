#pragma once
// The main menu as a screen: shown while no level is (`currentLevel` -1).
#include "app/screens/acting_part.h"

namespace velmora {

enum class MenuAction {
    ActivateEntry,     // Return: the entry the bar is on
    ToggleMute,
    ResumeAtProgress,  // Escape
    CursorUp,
    CursorDown,
    ShowCustomLevels,  // F2: the custom-levels screen
    ShowOptions,       // F3: the options screen
};

ActingPart<MenuAction>& menuScreen();

} // namespace velmora
