#pragma once
// The options screen, F3 from the main menu: the extras, each switched on or off (all off
// for a new player), and the controls of play, each bound anew to a key or a pad button.
// Return, a click or the pad's A changes the picked line; Left and Right turn between the
// two pages; Escape, B or a click off the lines goes back to the menu; M mutes. While open
// it stands in the menu's place. Main thread only.
#include "app/screens/acting_part.h"

namespace velmora {

enum class OptionsAction {
    ActivateEntry,  // changes the picked line
    BackToMenu,
    ToggleMute,
    CursorUp,
    CursorDown,
    PreviousPage,   // the extras
    NextPage,       // the controls
};

void openOptions();
bool optionsOpen();

// Start-up: the extras and the controls as their files say.
void readOptionFiles();

ActingPart<OptionsAction>& optionsScreen();

} // namespace velmora
