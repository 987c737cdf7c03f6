#pragma once
// The main menu's seven entries and their texts (Windows-1252 bytes), as the options set
// them and the resolution names the window's size. Main thread only.
#include "render/board/scene.h"  // kMenuEntryCount: the drawn entries and these are the same seven

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

enum class MenuEntry : int32_t {
    Continue = 0,
    NewGame = 1,
    Colours = 2,
    Keyboard = 3,
    Language = 4,
    Resolution = 5,
    Quit = 6,
};

extern std::array<std::string, kMenuEntryCount> menuEntries;

} // namespace velmora
