#pragma once
// The main menu: seven entries, a highlight bar, and the four options that take effect at
// once. Main thread only. The app copies the texts (Windows-1252 bytes) and the bar position
// onto the drawn objects each frame.
#include "app/screens/menu_entries.h"
#include "app/window/window_size.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

struct MenuBarPosition {
    float x;
    float y;
};

extern int32_t menuCursor;                                   // 0..6
extern MenuBarPosition menuBarPosition;                      // top-left of the bar

// The cursor on New game, the bar at its place and no entry texts: the state before
// start-up applies the settings (tests).
void resetMenu();

// What the app still has to do after a menu key.
enum class MenuOutcome { Nothing, PlaySelectSound, Quit };

// Start-up, after the save file was read: the entry texts from the settings (entry 5 is
// setResolution's), and the cursor on Continue when there is progress, else on New game.
void applySettingsToMenu();

// The entry whose bar place holds `at` (scene units); nothing beside the entries, and
// nothing over Continue while it is hidden (no progress).
std::optional<int32_t> menuEntryAt(sf::Vector2f at);
// The highlight on `entry`, as Up and Down put it: the select sound only when it moved.
MenuOutcome pointMenuCursorAt(int32_t entry);

MenuOutcome moveMenuCursorDown();
MenuOutcome moveMenuCursorUp();
// Return in the menu, on the highlighted entry.
MenuOutcome activateMenuEntry(WindowSize& window);
// Escape during a level: leaves it and puts the cursor on Continue; false when Escape is
// not accepted now (a fade, a boost's wait, the selection).
bool leaveLevelToMenu();

} // namespace velmora
