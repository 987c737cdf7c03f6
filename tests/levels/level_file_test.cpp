/*
 * Runs level texts through the reader and the writer, checking the level, the faults and the text
 * written back. Most inputs start from one valid grid, with cells, rows or headers changed, so an
 * expected fault follows from a known change. One reading yields the level, its faults, the losses
 * a rewrite would cause and the layout, and that layout goes back into the writer to put kept
 * lines in their places. Lines and columns in messages count from 1, while the cells given to the
 * helpers count from 0.
 */
#include "levels/builtin/level_data.h"
#include "levels/format/level_file.h"

#include "core/tiles/tile_codes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

// A small sound level: the start, floors and two teleporters in a walled room on row 5.
std::vector<std::string> fixtureGrid() {
    // Row 5 has walls in columns 3 and 9, the start in 4, floors in 5 and 7 and teleporters in 6
    // and 8. Expected positions below depend on this, so the room cannot move alone.
    std::vector<std::string> rows(kRows, std::string(kColumns, '.'));
    rows[4].replace(3, 7, "#######");
    rows[5].replace(3, 7, "#SoToT#");
    rows[6].replace(3, 7, "#######");
    return rows;
}

// Replaces one byte of a copy, so the caller's rows stay as they were. `cell` may be longer, such
// as a two-byte letter or 5000 dots. `column` is a byte index: with several edits in one row, make
// the rightmost first, or a longer cell shifts the later ones.
std::vector<std::string> withCell(std::vector<std::string> rows, int column, int row, std::string_view cell) {
    rows[static_cast<size_t>(row)].replace(static_cast<size_t>(column), 1, cell);
    return rows;
}

// The headers, then the grid; with the one-line default header, grid row r is on line r + 2.
std::string levelText(const std::vector<std::string>& rows, const std::string& headers = "name: Fixture\n") {
    std::string text = headers;
    for (const auto& row : rows) text += row + "\n";
    return text;
}

// Keeps the reader's order, one message per line, so a comparison checks count, order, place and
// wording together. An empty result means no fault.
std::string faultsOf(std::string_view text) {
    std::string all;
    for (const auto& fault : readLevelFile(text).faults) all += faultMessage("f.lvl", fault) + "\n";
    return all;
}

TEST(LevelFile, ReadsTheHeadersAndTheGrid) {
    const LevelReading reading =
        readLevelFile(levelText(fixtureGrid(), "name: T\xC3\xA9l\xC3\xA9 \xE2\x82\xAC\nname.en: Tele\nmoves: 12\n"
                                               "teleport: 6,5 8,5\n"));
    // This text has no teleport line, so a teleporter the file leaves unpaired is not a fault.
    ASSERT_EQ(faultsOf(levelText(fixtureGrid())), "");
    ASSERT_TRUE(reading.faults.empty());
    EXPECT_EQ(reading.level.name, "T\xE9l\xE9 \x80");  // Windows-1252, as the game shows names
    EXPECT_EQ(reading.level.nameEn, "Tele");
    EXPECT_EQ(reading.level.moves, 12);
    EXPECT_EQ(reading.level.teleporters, (std::vector<TeleporterPair>{{cellAt(6, 5), cellAt(8, 5)}}));
    EXPECT_EQ(reading.level.codes[static_cast<size_t>(cellAt(4, 5))], tile::OccupiedFloor);
    EXPECT_EQ(reading.level.codes[static_cast<size_t>(cellAt(6, 5))], tile::TeleporterFirst);
    EXPECT_EQ(reading.gridLine[0], 5);

    // One pair gives two entries, one for each direction: exit i belongs to entry i, so 6,5 goes
    // with 8,5 and 8,5 with 6,5.
    const TeleportPairs pairs = teleportPairsOf(reading.level);
    EXPECT_EQ(pairs.entries, (std::vector<int32_t>{cellAt(6, 5), cellAt(8, 5)}));
    EXPECT_EQ(pairs.exits, (std::vector<int32_t>{cellAt(8, 5), cellAt(6, 5)}));
}

TEST(LevelFile, AcceptsCommentsBlankLinesCrlfAndAByteOrderMark) {
    const LevelFile plain = readLevelFile(levelText(fixtureGrid(), "name: X\nmoves: 3\n")).level;
    std::string crlf = levelText(fixtureGrid(), "name: X\nmoves: 3\n");
    // After the insertion the newline sits at `at + 1`, so the search resumes at `at + 2`. From
    // `at + 1` it would find the same newline again and never end.
    for (size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2)) crlf.insert(at, "\r");
    const std::string variants[] = {
        crlf,
        levelText(fixtureGrid(), "; made by hand\n\nname: X\n; budget\nmoves: 3\n\n") + "\n; the end\n\n",
        "\xEF\xBB\xBF" + levelText(fixtureGrid(), "name:X\nmoves:  3  \n"),
    };
    for (const auto& text : variants) {
        const LevelReading reading = readLevelFile(text);
        EXPECT_EQ(faultsOf(text), "") << text;
        EXPECT_EQ(reading.level, plain);
    }
}

TEST(LevelFile, NamesEveryFaultWithItsLineAndColumn) {
    std::vector<std::string> shortRow = fixtureGrid(), longRow = fixtureGrid();
    shortRow[3].pop_back();
    longRow[3] += ".";
    // A floor in column 0 has no cell on its left that could be a wall. The cells above and below
    // are background as well, yet a single fault is expected, the one about the edge.
    std::vector<std::string> open = withCell(fixtureGrid(), 0, 9, "o");
    open = withCell(open, 1, 9, "#");
    std::vector<std::string> tenRows = fixtureGrid();
    tenRows.resize(10);
    std::vector<std::string> extraRow = fixtureGrid();
    extraRow.push_back(std::string(kColumns, '.'));

    struct Case {
        const char* what;
        std::string text;
        std::string faults;
    };
    const Case cases[] = {
        {"short line", levelText(shortRow), "f.lvl:5:30: the line has 29 characters; a grid line has 30\n"},
        {"long line", levelText(longRow), "f.lvl:5:31: the line has 31 characters; a grid line has 30\n"},
        {"unknown characters, counted in characters not bytes",
         levelText(withCell(withCell(fixtureGrid(), 10, 5, "Q"), 2, 5, "\xC3\xA9")),
         "f.lvl:7:3: unknown character '\xC3\xA9'\nf.lvl:7:11: unknown character 'Q'\n"},
        {"control character", levelText(withCell(fixtureGrid(), 12, 8, "\t")), "f.lvl:10:13: unknown character 'U+0009'\n"},
        {"no start", levelText(withCell(fixtureGrid(), 4, 5, "o")), "f.lvl:2:1: the grid has no start 'S'\n"},
        {"second start", levelText(withCell(fixtureGrid(), 7, 5, "S")),
         "f.lvl:7:8: a second start 'S'; the first is on line 7, column 5\n"},
        {"floor not closed in", levelText(withCell(fixtureGrid(), 9, 5, ".")),
         "f.lvl:7:9: 'T' is not closed in by walls: the cell to its right is '.'\n"},
        {"floor on the board's edge", levelText(open),
         "f.lvl:11:1: 'o' lies on the edge of the board, with no wall to close it in\n"},
        {"top row", levelText(withCell(fixtureGrid(), 20, 0, "#")), "f.lvl:2:21: the top row must hold only background '.'\n"},
        {"bottom row", levelText(withCell(fixtureGrid(), 0, 19, "c")),
         "f.lvl:21:1: the bottom row must hold only background '.'\n"},
        {"huge line", levelText(withCell(fixtureGrid(), 0, 3, std::string(5000, '.'))),
         "f.lvl:5:31: the line has 5029 characters; a grid line has 30\n"},
        {"huge header line", levelText(fixtureGrid(), "name: " + std::string(2000, 'a') + "\n"),
         "f.lvl:1:1001: the line is longer than 1000 characters\n"},
        {"too few lines", levelText(tenRows), "f.lvl:12:1: the grid has 10 lines, expected 20\n"},
        {"too many lines", levelText(extraRow), "f.lvl:22:1: the grid has more than 20 lines\n"},
        {"empty file", "", "f.lvl:1:1: the grid has 0 lines, expected 20\n"},
        {"pair naming a floor", levelText(fixtureGrid(), "teleport: 6,5 7,5\n"),
         "f.lvl:1:15: cell 7,5 holds no teleporter 'T'\n"},
        {"pair naming one cell", levelText(fixtureGrid(), "teleport: 6,5\n"),
         "f.lvl:1:11: a teleport line names two cells, as in 'teleport: 7,7 22,13'\n"},
        {"pair off the board", levelText(fixtureGrid(), "teleport: 6,5 30,2\n"),
         "f.lvl:1:15: '30,2' is not a cell: write column,row with the column 0 to 29 and the row 0 to 19\n"},
        {"teleporter paired with itself", levelText(fixtureGrid(), "teleport: 6,5 6,5\n"),
         "f.lvl:1:15: a teleporter cannot be paired with itself\n"},
        {"teleporter paired twice", levelText(fixtureGrid(), "teleport: 6,5 8,5\nteleport: 8,5 6,5\n"),
         "f.lvl:2:11: teleporter 8,5 is already paired on line 1\n"
         "f.lvl:2:15: teleporter 6,5 is already paired on line 1\n"},
        {"unknown header", levelText(fixtureGrid(), "nom: X\n"),
         "f.lvl:1:1: unknown header 'nom'; the headers are name, name.en, moves and teleport\n"},
        {"second name", levelText(fixtureGrid(), "name: A\nname: B\n"), "f.lvl:2:1: a second 'name' line\n"},
        {"empty name", levelText(fixtureGrid(), "name:\n"), "f.lvl:1:6: the name is empty\n"},
        {"name the font cannot show", levelText(fixtureGrid(), "name: a\xC5\x9D\n"),
         "f.lvl:1:8: the game cannot show '\xC5\x9D' in a name\n"},
        {"budget of none", levelText(fixtureGrid(), "moves: 0\n"),
         "f.lvl:1:8: the move budget must be a whole number from 1 to 127, not '0'\n"},
        {"budget too large", levelText(fixtureGrid(), "moves: 128\n"),
         "f.lvl:1:8: the move budget must be a whole number from 1 to 127, not '128'\n"},
        {"budget not a number", levelText(fixtureGrid(), "moves: -1\n"),
         "f.lvl:1:8: the move budget must be a whole number from 1 to 127, not '-1'\n"},
        {"header after the grid", levelText(fixtureGrid()) + "moves: 3\n",
         "f.lvl:22:1: a header line after the grid; headers come before it\n"},
        {"invalid UTF-8 in a name", levelText(fixtureGrid(), "name: Caf\xC3\n"), "f.lvl:1:10: invalid UTF-8\n"},
        {"overlong form in the grid", levelText(withCell(fixtureGrid(), 2, 5, "\xC0\xAE")), "f.lvl:7:3: invalid UTF-8\n"},
        {"every fault of a file, in file order",
         levelText(withCell(shortRow, 5, 12, "?"), "moves: many\nname: \xE9t\xE9\n"),
         "f.lvl:1:8: the move budget must be a whole number from 1 to 127, not 'many'\n"
         "f.lvl:2:7: invalid UTF-8\n"
         "f.lvl:6:30: the line has 29 characters; a grid line has 30\n"
         "f.lvl:15:6: unknown character '?'\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(faultsOf(c.text), c.faults) << c.what;
        // The screen shows each under the French interface in French.
        for (const LevelFault& fault : readLevelFile(c.text).faults) {
            EXPECT_FALSE(fault.french.empty()) << c.what;
            EXPECT_NE(fault.french, fault.sentence) << c.what;
        }
    }
}

// The French the screen shows: the file's own characters quoted as in English, in UTF-8.
TEST(LevelFile, FaultsSayTheSameInFrench) {
    // One literal is split before the "e" that follows \xA9: a hex escape takes in all the hex
    // digits after it, and "e" is one, so unsplit it would name a different, too large value.
    const struct {
        std::string text;
        std::string french;
    } cases[] = {
        {levelText(withCell(fixtureGrid(), 2, 5, "\xC3\xA9")), "f.lvl:7:3: caract\xC3\xA8re inconnu '\xC3\xA9'\n"},
        {levelText(withCell(fixtureGrid(), 9, 5, ".")),
         "f.lvl:7:9: la case 'T' n'est pas ferm\xC3\xA9" "e par des murs : la case \xC3\xA0 sa droite est '.'\n"},
        {levelText(fixtureGrid(), "moves: 0\n"),
         "f.lvl:1:8: le nombre de coups doit \xC3\xAAtre un entier de 1 \xC3\xA0 127, pas '0'\n"},
        {levelText(fixtureGrid(), "teleport: 6,5 8,5\nteleport: 8,5 6,5\n"),
         "f.lvl:2:11: le t\xC3\xA9l\xC3\xA9porteur 8,5 est d\xC3\xA9j\xC3\xA0 appair\xC3\xA9 ligne 1\n"
         "f.lvl:2:15: le t\xC3\xA9l\xC3\xA9porteur 6,5 est d\xC3\xA9j\xC3\xA0 appair\xC3\xA9 ligne 1\n"},
    };
    for (const auto& c : cases) {
        std::string all;
        for (const auto& fault : readLevelFile(c.text).faults) all += faultMessage("f.lvl", fault, true) + "\n";
        EXPECT_EQ(all, c.french);
    }
}

// Whatever bytes arrive, the reader answers with faults of one line each and a bounded list.
TEST(LevelFile, HostileTextGivesBoundedOneLineFaults) {
    // The fixed seed gives the same bytes on each run, so a failing text can be produced again.
    std::mt19937 random(23);
    std::vector<std::string> texts{std::string(1'000'000, 'o'), std::string(200'000, '\n'),
                                   std::string(100'000, ':'), "a:b\n" + std::string(50'000, '\r')};
    for (int n = 0; n < 50; ++n) {
        std::string bytes(static_cast<size_t>(random() % 5000), '\0');
        for (char& c : bytes) c = static_cast<char>(random() % 256);
        texts.push_back(bytes);
        // Up to 9800 characters and the random bytes stand before a valid level, so the reader
        // also meets good rows after a bad beginning.
        texts.push_back(std::string(200 * static_cast<size_t>(n), 'x') + bytes + levelText(fixtureGrid()));
    }
    for (const auto& text : texts) {
        const auto faults = readLevelFile(text).faults;
        EXPECT_FALSE(faults.empty());
        EXPECT_LE(faults.size(), 101u);
        for (const auto& fault : faults) {
            EXPECT_GE(fault.line, 1);
            EXPECT_GE(fault.column, 1);
            // Messages quote characters from the file; a line break among them would split one
            // message over two lines.
            EXPECT_EQ(fault.sentence.find_first_of("\n\r"), std::string::npos) << fault.sentence;
        }
    }
}

// Every built-in level file reads without a fault, writes back to the very same text, and
// that text reads back as the same level.
TEST(LevelFile, EveryBuiltInLevelMakesTheRoundTrip) {
    for (const auto& file : builtInLevelFiles) {
        SCOPED_TRACE(std::string(file.fileName));
        const LevelReading reading = readLevelFile(file.text);
        // The message calls front() on a list that is normally empty. The assertion evaluates its
        // message just when it fails, and then there is a fault to show.
        ASSERT_EQ(reading.faults.size(), 0u) << faultMessage(file.fileName, reading.faults.front());
        // Without a layout the writer can know nothing of comments or header order in the source,
        // so a built-in file must already have the writer's own form, even if another form would
        // read well.
        const std::string written = writeLevelFile(reading.level);
        EXPECT_EQ(written, file.text);
        EXPECT_EQ(writeLevelFile(reading.level, reading.layout), file.text);
        EXPECT_EQ(readLevelFile(written).level, reading.level);
    }
}

// Written again with its layout, a file keeps every line the level does not own where it
// stood: comments, blank lines, headers the game does not know, a second header line, a
// header after the grid, comments between grid rows.
TEST(LevelFile, TheLayoutKeepsEveryLineTheLevelDoesNotOwn) {
    std::vector<std::string> commented = fixtureGrid();
    commented.insert(commented.begin() + 5, "; the room");
    const std::string texts[] = {
        levelText(fixtureGrid(), "; made by hand\nname: X\n\nauthor: Ada\nmoves: 3\n; budget above\n"),
        levelText(fixtureGrid(), "name: X\nname: Y\nteleport: 6,5 8,5\nx-tool: 2\n") + "\n; the end\nname: late\n",
        levelText(commented, ";\n\n\n"),
        levelText(fixtureGrid(), "; caf\xE9, in Latin-1\nname: X\n"),  // a fault, yet nothing lost
    };
    for (const auto& text : texts) {
        const LevelReading reading = readLevelFile(text);
        EXPECT_EQ(writeLevelFile(reading.level, reading.layout), text);
        // Faults and losses are separate lists. A second name line is a fault, but the layout
        // keeps that line, so a rewrite loses nothing.
        EXPECT_TRUE(reading.losses.empty()) << text;
    }
}

// Edited, the owned lines change in their place; a header the file lacked goes just before
// the grid, after the kept lines above it.
TEST(LevelFile, EditedHeadersTakeTheirOwnPlaces) {
    const LevelReading reading =
        readLevelFile(levelText(fixtureGrid(), "; top\nname: X\nauthor: Ada\nteleport: 6,5 8,5\n; pairs above\n"));
    // The edits take three paths: a changed name reuses its line, cleared pairs drop theirs, and a
    // budget the file never had needs a new line.
    LevelFile level = reading.level;
    level.name = "Y";
    level.teleporters.clear();
    level.moves = 9;
    EXPECT_EQ(writeLevelFile(level, reading.layout),
              levelText(fixtureGrid(), "; top\nname: Y\nauthor: Ada\n; pairs above\nmoves: 9\n"));
    const std::vector<std::string> grid = fixtureGrid();
    const LevelReading shortGrid =
        readLevelFile("; only a comment\n" + levelText({grid.begin(), grid.begin() + 5}, "") + "; after five rows\n");
    EXPECT_EQ(readLevelFile(writeLevelFile(shortGrid.level, shortGrid.layout)).gridLine[kRows - 1], kRows + 2)
        << "the missing rows are written after the last row placed";
}

// What a rewrite would drop, each kind once, at its first line.
TEST(LevelFile, SaysWhatARewriteWouldDrop) {
    std::vector<std::string> longRow = fixtureGrid(), oddCharacter = fixtureGrid(), extraRows = fixtureGrid();
    longRow[3] += "..";
    longRow[7] += "#";
    oddCharacter[5][12] = 'Z';
    extraRows.push_back("#####");
    extraRows.push_back("...");
    std::string binary(3000, '\0');
    for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i % 7 == 6 ? '\n' : 0x80 + i % 100);
    const struct {
        std::string text;
        std::vector<LostPart> losses;
    } cases[] = {
        {levelText(fixtureGrid()), {}},
        {levelText(fixtureGrid(), "; comment\nauthor: Ada\n"), {}},
        {levelText(longRow), {{LevelLoss::ExtraColumns, 5}}},
        {levelText(extraRows), {{LevelLoss::ExtraRows, 22}}},
        {levelText(oddCharacter), {{LevelLoss::UnknownCharacters, 7}}},
        {levelText(fixtureGrid(), "name: X\nmoves: lots\nteleport: 6,5\n"), {{LevelLoss::UnreadHeaders, 2}}},
        {"name: \xFF\xFE\n" + levelText(fixtureGrid(), ""), {{LevelLoss::NotText, 1}}},
        {binary, {{LevelLoss::NotText, 1}, {LevelLoss::UnreadRest, 101}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readLevelFile(c.text).losses, c.losses) << c.text.substr(0, 200);
    }
}

TEST(LevelFile, WriterRefusesACodeWithoutALegendCharacter) {
    LevelFile level = readLevelFile(levelText(fixtureGrid())).level;
    level.codes[static_cast<size_t>(cellAt(5, 5))] = 2;  // a crumbling floor half way, only the rules make it
    // Any substitute character would read back as a different level, so the writer throws instead
    // of choosing one.
    EXPECT_THROW(writeLevelFile(level), std::invalid_argument);
}

} // namespace
} // namespace velmora
