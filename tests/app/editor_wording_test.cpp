#include "app/editor/editor_wording.h"

#include "core/tiles/board_legend.h"
#include "levels/format/level_text.h"

#include <gtest/gtest.h>

#include <string>

// A namespace of its own: the test programs are compiled in batches.
namespace velmora::editor_wording_test {
namespace {

// A tile the level text can hold and the palette cannot name would show an empty name.
TEST(EditorWording, EveryCharacterOfTheLegendHasAPaletteNameInBothLanguages) {
    for (const LegendEntry& entry : kLevelLegend) {
        SCOPED_TRACE(std::string(1, entry.character));
        EXPECT_FALSE(paletteName(Language::French, entry.code).empty());
        EXPECT_FALSE(paletteName(Language::English, entry.code).empty());
    }
    EXPECT_EQ(paletteName(Language::English, tile::IceTrailFirst), "") << "no character, no palette";
}

// Names made from the table's traits: letters, visits, sides, directions, first pieces.
TEST(EditorWording, PaletteNamesSayTheTraitsOfTheirRow) {
    struct Case {
        char character;
        const char* french;
        const char* english;
    };
    const Case cases[] = {
        {'o', "sol", "floor"},
        {'S', "d\xE9part", "start"},
        {'%', "morceau de mur qui tombe", "crumbling wall piece"},
        {'^', "fl\xE8" "che haut", "arrow up"},
        {'d', "sens unique : par le haut", "one-way: from the top"},
        {'b', "sens unique : par la droite", "one-way: from the right"},
        {'j', "sens unique : haut, bas, gauche", "one-way: top, bottom, left"},
        {'k', "sens unique : haut, gauche, droite", "one-way: top, left, right"},
        {'g', "barri\xE8re (ferm\xE9" "e au d\xE9part)", "timed gate (closed at the start)"},
        {'D', "porte A", "door A"},
        {'F', "porte A, autre pi\xE8" "ce", "door A, other piece"},
        {'O', "porte C", "door C"},
        {'M', "cl\xE9 C", "key C"},
        {'q', "sol \xE0 3 passages", "3-visit floor"},
        {'T', "t\xE9l\xE9porteur", "teleporter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.character));
        const auto code = codeOfCharacter(c.character);
        ASSERT_TRUE(code.has_value());
        EXPECT_EQ(paletteName(Language::French, *code), c.french);
        EXPECT_EQ(paletteName(Language::English, *code), c.english);
    }
}

// The top row's names: nothing until one is typed, then the one the game shows in the
// language first.
TEST(EditorWording, TheNamesShowOnceTypedTheLanguagesOwnFirst) {
    LevelFile level;
    EXPECT_EQ(namesLine(Language::French, level), "");
    level.name = "Salle";
    EXPECT_EQ(namesLine(Language::English, level), "Salle") << "no English name: the same";
    level.nameEn = "Room";
    EXPECT_EQ(namesLine(Language::French, level), "Salle / Room");
    EXPECT_EQ(namesLine(Language::English, level), "Room / Salle");
    EXPECT_EQ(cellText(cellAt(12, 4)), " (12,4)");
}

} // namespace
} // namespace velmora::editor_wording_test
