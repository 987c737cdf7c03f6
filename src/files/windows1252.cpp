/*
 * Converts between bytes and Unicode through one table for 0x80 to 0x9F; every other byte equals
 * its code point. Building, comparing and writing UTF-8 all go through codePointOf, so they agree
 * on each character, and the way back searches the same table.
 */
#include "files/windows1252.h"

#include <algorithm>
#include <array>
#include <string>

namespace velmora {
namespace {

// Windows-1252 puts printable characters where Latin-1 has control codes (0x80..0x9F).
// The five unassigned bytes keep their Latin-1 value.
constexpr std::array<sf::Uint32, 32> kWindows1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

sf::Uint32 codePointOf(unsigned char byte) {
    // 0x80 takes entry 0, U+20AC; 0xE9 is outside the range and stays U+00E9.
    if (byte >= 0x80 && byte <= 0x9F) return kWindows1252High[byte - 0x80u];
    return byte;
}

} // namespace

sf::String fromWindows1252(std::string_view bytes) {
    std::basic_string<sf::Uint32> codePoints;
    codePoints.reserve(bytes.size());
    for (const char c : bytes) codePoints += codePointOf(static_cast<unsigned char>(c));
    return sf::String(codePoints);
}

bool sameText(const sf::String& text, std::string_view bytes) {
    // Each byte gives exactly one code point, so unequal lengths cannot match.
    if (text.getSize() != bytes.size()) return false;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (text[i] != codePointOf(static_cast<unsigned char>(bytes[i]))) return false;
    return true;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    const auto utf8 = fromWindows1252(bytes).toUtf8();
    return {utf8.begin(), utf8.end()};
}

std::optional<char> windows1252ByteOf(char32_t codePoint) {
    // U+0080 to U+009F must go to the table: U+0081 is found there, U+0080 is not.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<char>(codePoint);
    const auto high = std::find(kWindows1252High.begin(), kWindows1252High.end(), codePoint);
    if (high == kWindows1252High.end()) return std::nullopt;
    // U+2019 is at index 18, giving byte 0x92.
    return static_cast<char>(0x80 + (high - kWindows1252High.begin()));
}

} // namespace velmora
