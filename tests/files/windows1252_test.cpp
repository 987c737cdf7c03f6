/*
 * Checks, through tables of bytes and expected results, that Windows-1252 text converts to SFML
 * strings and UTF-8 and compares by character, with bytes from 0x80 to 0x9F included because
 * Latin-1 reads those differently.
 */
#include "files/windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// Copies the UTF-32 units into a standard string that can be compared with a U"" literal.
std::u32string codePoints(const sf::String& s) { return {s.begin(), s.end()}; }

TEST(Windows1252, AccentedLettersReachTheText) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // Literals are split after \xE7 because a hex escape takes in each hex digit that follows, and
    // the a of "ais" is one.
    const Case cases[] = {
        {"Langue : Fran\xE7" "ais", U"Langue : Français"},
        {"T\xE9l\xE9portation !", U"Téléportation !"},
        {"Compte \xE0 rebourds", U"Compte à rebourds"},
        {"", U""},
        {"\xFF", U"\u00FF"},
        // The Windows-1252 range that Latin-1 leaves to control codes.
        {"\x80 \x92\x9C", U"\u20AC \u2019\u0153"},
    };
    for (const Case& c : cases) EXPECT_EQ(codePoints(fromWindows1252(c.bytes)), c.expected);
}

TEST(Windows1252, Utf8ForTerminalsKeepsTheHighRange) {
    EXPECT_EQ(windows1252ToUtf8("T\xE9l\xE9portation !"), "T\u00E9l\u00E9portation !");
    // A byte-for-byte Latin-1 reading would turn these into invisible control codes.
    EXPECT_EQ(windows1252ToUtf8("\x80 \x92"), "\u20AC \u2019");
    EXPECT_EQ(windows1252ToUtf8(""), "");
}

TEST(Windows1252, SameTextComparesCodePointsNotBytes) {
    // Byte 0x80 becomes U+20AC here, so comparing raw byte values would fail the first case.
    const sf::String accented = fromWindows1252("Fran\xE7" "ais \x80");
    struct Case {
        std::string bytes;
        bool same;
    };
    const Case cases[] = {
        {"Fran\xE7" "ais \x80", true},
        {"Fran\xE7" "ais \xE7", false},  // same length, other letter
        {"Fran\xE7" "ais", false},        // a prefix
        {"Fran\xE7" "ais \x80!", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(sameText(accented, c.bytes), c.same) << c.bytes;
    EXPECT_TRUE(sameText(sf::String(), ""));
}

} // namespace
} // namespace velmora
