/*
 * Holds the built-in levels against a table of promised start cells and tile codes, then against
 * landmarks, move budgets, teleporter pairs and names. The stored grids keep each code plus one,
 * so codesOf lowers them before the rule checks. The later tests work on a small drawn level:
 * withCell breaks one cell at a time, parseLevelText reports text it cannot read, and
 * levelProblems lists broken rules in a level that did parse. parseLevel joins the two steps and
 * throws for either.
 */
#include "levels/builtin/catalogue.h"
#include "levels/format/level_text.h"

#include "core/tiles/tile_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace velmora {
namespace {

// Undoes the stored offset of one: a stored 30 becomes 29, the code of Background. Both grids must
// have the same number of cells, since the copy runs over the stored one.
CodeGrid codesOf(const LevelGrid& stored) {
    CodeGrid codes{};
    std::transform(stored.begin(), stored.end(), codes.begin(), [](int32_t v) { return v - 1; });
    return codes;
}

// No problems give an empty string, so comparing with "" prints the whole list when a check fails.
std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

// Start cells and code sets as the level table promises them.
const LevelOutline kPromised[kLevelCount] = {
    {280, {0, 6}},
    {279, {0, 6}},
    {281, {0, 83, 85}},
    {251, {0, 6, 24}},
    {252, {0, 6, 36}},
    {316, {0, 6, 41, 44}},
    {524, {0, 6, 19}},
    {375, {0, 6, 18, 19, 20, 21}},
    {251, {0, 6, 20, 21, 83, 84}},
    {310, {0, 1, 6, 60}},
    {272, {0, 6, 86}},
    {253, {0, 6}},
    {281, {0, 6, 24, 83, 84, 85}},
    {308, {0, 6, 24}},
    {314, {0, 6}},
    {308, {0, 6, 20, 24}},
    {276, {0, 6, 24, 60, 83}},
    {155, {6, 12, 19, 20, 38, 62, 63, 67, 68, 80, 81, 83}},
    {310, {0, 1, 6, 83, 84}},
    {185, {0, 6, 83, 86}},
    {476, {0, 6, 18, 20, 21, 86}},
    {367, {6, 12, 36, 83}},
    {190, {0, 6, 24, 92}},
    {395, {0, 6, 67, 80, 86}},
    {482, {0, 6, 20, 24, 67, 73, 79, 80, 81, 82, 83, 84, 85}},
    {404, {0, 6, 83, 86}},
    {249, {0, 6, 24, 83}},
    {361, {0, 6, 40, 41, 47, 48}},
    {409, {0, 6, 18, 24, 83, 84, 85}},
    {483, {0, 6, 83, 86}},
};

TEST(Catalogue, EveryLevelKeepsItsStartCodesAndWalls) {
    for (int level = 0; level < kLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const CodeGrid codes = codesOf(grid(level));
        EXPECT_EQ(joined(levelProblems(codes, kPromised[level])), "");
        EXPECT_EQ(std::count(codes.begin(), codes.end(), tile::OccupiedFloor), 1);
        // Cells count along the rows, 30 to a row. Level 0 promises cell 280 = 9 x 30 + 10, the
        // column 10, row 9 that the landmark test also expects.
        EXPECT_EQ(codes[static_cast<size_t>(kPromised[level].startCell)], tile::OccupiedFloor);
    }
}

TEST(Catalogue, PrintedLevelsHoldTheirLandmarks) {
    struct Case { int level, column, row; int32_t code; };
    // Positions are given as column, then row, and levels count from 0.
    const Case cases[] = {
        {0, 10, 9, tile::OccupiedFloor}, {0, 14, 10, tile::Floor},   {0, 14, 11, tile::Wall},
        {7, 16, 16, tile::ArrowRight},   {7, 27, 16, tile::ArrowUp}, {7, 27, 4, tile::ArrowLeft},
        {7, 2, 4, tile::ArrowDown},      {7, 2, 16, tile::ArrowRight},
        {17, 8, 7, tile::KeyA},          {17, 11, 10, tile::KeyB},   {17, 15, 7, 38},
        {17, 10, 9, 63},                 {17, 10, 5, 67},            {17, 17, 9, tile::MultiFloor2},
        {22, 7, 7, tile::TeleporterFirst}, {22, 22, 13, tile::TeleporterFirst},
        {22, 10, 6, tile::OccupiedFloor},
    };
    // The table holds plain codes, so the stored value is lowered by one before the comparison.
    for (const auto& c : cases)
        EXPECT_EQ(grid(c.level)[static_cast<size_t>(cellAt(c.column, c.row))] - 1, c.code)
            << "level " << c.level << " at (" << c.column << ", " << c.row << ")";
    // The start has a code of its own and is not among these 11 floors.
    const CodeGrid first = codesOf(grid(0));
    EXPECT_EQ(std::count(first.begin(), first.end(), tile::Floor), 11);
}

TEST(Catalogue, OnlyTheCountdownLevelHasABudget) {
    // A budget of -1 marks a level without a move limit.
    for (int level = 0; level < kLevelCount; ++level)
        EXPECT_EQ(moveBudget(level), level == 20 ? 12 : -1) << "level " << level;
}

TEST(Catalogue, OnlyTheTeleporterLevelHasPairsEachListedBothWays) {
    for (int level = 0; level < kLevelCount; ++level) {
        const TeleportPairs& pairs = teleportPairs(level);
        ASSERT_EQ(pairs.entries.size(), pairs.exits.size());
        if (level != 22) {
            EXPECT_TRUE(pairs.entries.empty()) << "level " << level;
            continue;
        }
        // The pairs are 217 with 412 and 232 with 397. Cell 217 is column 7, row 7 and cell 412 is
        // column 22, row 13, the two teleporters among the landmarks above; the other pair takes
        // the opposite corners of the same rectangle.
        EXPECT_EQ(pairs.entries, (std::vector<int32_t>{217, 412, 232, 397}));
        EXPECT_EQ(pairs.exits, (std::vector<int32_t>{412, 217, 397, 232}));
        const CodeGrid codes = codesOf(grid(level));
        for (size_t k = 0; k < pairs.entries.size(); ++k) {
            EXPECT_TRUE(tile::isTeleporter(codes[static_cast<size_t>(pairs.entries[k])]));
            // Looks up the exit as an entry and expects it to lead back. For k = 0 the exit 412 is
            // entry 1, whose exit is 217 again. The assertion must come before the index is
            // computed, because a missing entry would give a position past the end.
            const auto back = std::find(pairs.entries.begin(), pairs.entries.end(), pairs.exits[k]);
            ASSERT_NE(back, pairs.entries.end());
            EXPECT_EQ(pairs.exits[static_cast<size_t>(back - pairs.entries.begin())], pairs.entries[k]);
        }
    }
}

TEST(Catalogue, NamesKeepTheirLatin1BytesInBothLanguages) {
    EXPECT_EQ(levelName(Language::French, 0), "Premier pas");
    EXPECT_EQ(levelName(Language::English, 0), "Premiers pas");
    // The names are compared as raw bytes, one for each accented letter. Some literals are split
    // because an e or a right after a hex escape would be read as part of it.
    struct Case { int level; const char* bytes; };
    const Case cases[] = {
        {4, "Une seule entr\xE9" "e"},   {5, "Ici, deux entr\xE9" "e"},
        {10, "Attention, \xE7" "a glisse"}, {17, "Cl\xE9s et porte"},
        {20, "Compte \xE0 rebourds"},     {22, "T\xE9l\xE9portation !"},
        {25, "T\xEAte de chat"},          {28, "64 possibilit\xE9s"},
        {29, "/! sol glissant."},         {16, "Mur, passage, echec, mur, passage, echec"},
    };
    for (const auto& c : cases) EXPECT_EQ(levelName(Language::French, c.level), c.bytes);
    // Starts at 1 because level 0 is the one whose name differs between the languages.
    for (int level = 1; level < kLevelCount; ++level)
        EXPECT_EQ(levelName(Language::English, level), levelName(Language::French, level));
}

TEST(Catalogue, EmptyBoardIsAllBackgroundAndIndicesOutsideTheTablesThrow) {
    EXPECT_TRUE(std::all_of(emptyBoard().begin(), emptyBoard().end(),
                            [](int32_t v) { return v == tile::Background + 1; }));
    // The values lie just below the first index, just past the last one, 29, and far outside.
    for (int bad : {-1, 30, 1000}) {
        EXPECT_THROW(grid(bad), std::out_of_range);
        EXPECT_THROW(levelName(Language::French, bad), std::out_of_range);
        EXPECT_THROW(moveBudget(bad), std::out_of_range);
        EXPECT_THROW(teleportPairs(bad), std::out_of_range);
    }
}

// A small sound level to break in the tests below.
std::string fixtureText() {
    // Draws a closed room: walls in rows 4 and 6 from column 3 to 7, and between them the start at
    // column 4 and two floors at columns 5 and 6.
    std::string text;
    for (int row = 0; row < kRows; ++row) {
        std::string line(kColumns, '.');
        if (row == 4 || row == 6) line.replace(3, 5, "#####");
        if (row == 5) line.replace(3, 5, "#Soo#");
        text += line + "\n";
    }
    return text;
}

// Each line takes kColumns + 1 characters with its line break, so column 6, row 5 is at offset 5 x
// 31 + 6 = 161. The text is taken by value, which leaves the caller's copy unchanged.
std::string withCell(std::string text, int column, int row, char character) {
    text.replace(static_cast<size_t>(row * (kColumns + 1) + column), 1, 1, character);
    return text;
}

TEST(LevelText, ParsesTheLegendAndRejectsMistypedText) {
    const CodeGrid codes = parseLevelText(fixtureText());
    EXPECT_EQ(codes[static_cast<size_t>(cellAt(4, 5))], tile::OccupiedFloor);
    EXPECT_EQ(codes[static_cast<size_t>(cellAt(5, 5))], tile::Floor);
    EXPECT_EQ(codes[static_cast<size_t>(cellAt(3, 4))], tile::Wall);

    struct Case { std::string text; std::string message; };
    std::string shortLine = fixtureText();
    // Shortens the first line to 29 characters and keeps its line break, so only its length is
    // wrong.
    shortLine.erase(3, 1);
    const Case cases[] = {
        {withCell(fixtureText(), 6, 5, 'Q'), "line 6, column 7: unknown character 'Q'"},
        {shortLine, "line 1: 29 characters, expected 30"},
        {fixtureText() + std::string(kColumns, '.') + "\n", "line 21: more than 20 lines"},
        {fixtureText().substr(0, 5 * (kColumns + 1)), "5 lines, expected 20"},
    };
    for (const auto& c : cases) {
        // Caught by hand and not with EXPECT_THROW, because the message has to be compared too.
        try {
            parseLevelText(c.text);
            ADD_FAILURE() << "accepted text that should fail with: " << c.message;
        } catch (const LevelTextError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST(LevelText, NamesEveryBrokenRule) {
    // The sound level starts at cell 154 = 5 x 30 + 4 and holds two codes besides Background and
    // the start: 0 for walls and 6 for plain floors.
    const LevelOutline outline{cellAt(4, 5), {0, 6}};
    EXPECT_EQ(joined(levelProblems(parseLevelText(fixtureText()), outline)), "");

    struct Case { std::string text; std::string problem; };
    // Unlike the parser's messages, these count columns and rows from 0.
    const Case cases[] = {
        {withCell(fixtureText(), 6, 5, 'S'), "expected exactly one start 'S', found 2"},
        {withCell(withCell(fixtureText(), 4, 5, 'o'), 5, 5, 'S'),
         "start is at cell 155 (column 5, row 5), expected cell 154 (column 4, row 5)"},
        {withCell(fixtureText(), 5, 5, 'x'), "code 24 does not belong in this level"},
        {withCell(withCell(fixtureText(), 5, 5, '#'), 6, 5, '#'), "code 6 is missing"},
        {withCell(fixtureText(), 7, 5, '.'),
         "cell 156 (column 6, row 5) is walkable but not walled in: cell 157 (column 7, row 5) holds code 29"},
        {withCell(fixtureText(), 20, 0, '#'), "row 0 must be all Background '.'"},
        {withCell(fixtureText(), 0, 19, '#'), "row 19 must be all Background '.'"},
        {withCell(withCell(fixtureText(), 0, 9, 'o'), 1, 9, '#'),
         "cell 270 (column 0, row 9) is walkable but lies on the board's edge"},
    };
    for (const auto& c : cases) {
        const auto problems = levelProblems(parseLevelText(c.text), outline);
        // One change can break several rules at once, so the wanted sentence need only be among
        // those found.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << "wanted: " << c.problem << "\ngot:\n" << joined(problems);
    }
    // Text with two starts parses without error, as the first case shows, so this exception comes
    // from the rule check.
    EXPECT_THROW(parseLevel(withCell(fixtureText(), 6, 5, 'S'), outline), LevelTextError);
}

} // namespace
} // namespace velmora
