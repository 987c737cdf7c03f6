#pragma once
// The level selection as a screen: shown while a level is on the board and
// `selectionOpen` is set.
#include "app/screens/acting_part.h"

namespace velmora {

enum class SelectionAction {
    StartLevel,     // Return: plays the level shown
    ToggleMute,
    PreviousLevel,
    NextLevel,
    SkipLevel,
    ShowRecords,    // Tab: the records overview
};

ActingPart<SelectionAction>& selectionScreen();

} // namespace velmora
