#pragma once
// A fixed text in the game's two languages (Windows-1252 bytes), and the one a language
// speaks: every part of the shell words its texts this way.
#include "player/settings.h"

#include <string>

namespace velmora {

struct Wording {
    const char* french;
    const char* english;
};

inline std::string wordIn(Language language, const Wording& wording) {
    return language == Language::English ? wording.english : wording.french;
}

} // namespace velmora
