#pragma once
// The game's fixed texts and level names are Windows-1252 bytes (French accents).
// sf::String would convert them through the C locale and drop every accented letter, so
// the bytes are mapped to Unicode code points here instead; toUtf8() then gives what a
// terminal shows.
#include <SFML/System/String.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

sf::String fromWindows1252(std::string_view bytes);

// Whether `text` holds exactly what fromWindows1252(bytes) would give, without building it.
bool sameText(const sf::String& text, std::string_view bytes);

// The same text as UTF-8, for terminals and files.
std::string windows1252ToUtf8(std::string_view bytes);

// The byte that stands for `codePoint` in Windows-1252; nullopt when the code page has none.
std::optional<char> windows1252ByteOf(char32_t codePoint);

} // namespace velmora
