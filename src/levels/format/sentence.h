#pragma once
// A sentence the game may show on screen about a file (why a level cannot be played, why a
// file cannot be read), in both the game's languages. Both are UTF-8, as they may quote the
// file's own characters: the screen shows them through the font's letters (textForFont),
// stderr gets the English one.
#include "levels/language.h"

#include <string>
#include <string_view>

namespace velmora {

struct Sentence {
    std::string english;
    std::string french;

    const std::string& in(Language language) const { return language == Language::English ? english : french; }
    bool operator==(const Sentence&) const = default;
};

// The same words in both languages: a number, a quoted character, a cell.
Sentence bothLanguages(const std::string& text);
Sentence operator+(const Sentence& left, const Sentence& right);

// A French fixed text, written in Windows-1252 bytes as the game's fixed texts are, as UTF-8.
std::string frenchText(std::string_view windows1252);

// Why a system call failed, from its errno value: the C library's words in English, and
// ours in French (the C library speaks English only here).
Sentence systemError(int error);

} // namespace velmora
