#pragma once
// The four options of the main menu, kept in the save file. Main thread only.
#include <cstdint>

#include "levels/language.h"

namespace velmora {

enum class KeyboardLayout : int32_t { Azerty = 0, Qwerty = 1 };

struct Settings {
    bool alternativeColours = false;
    KeyboardLayout keyboardLayout = KeyboardLayout::Azerty;
    Language language = Language::French;
    int32_t resolutionStep = 1;  // 1..5
};

extern Settings settings;

// Back to the defaults (tests).
void resetSettings();

} // namespace velmora
