// The custom-levels screen's lines and rows, from a small listing built by hand: the
// order of the lines, the record and solved mark found by content hash, the par column,
// the reason a file cannot be played, and what Return plays on each line.
#include "app/custom_levels/custom_levels_rows.h"

#include "core/tiles/tile_codes.h"

#include <gtest/gtest.h>

#include <map>

namespace velmora {
namespace {

FolderLevel playable(const std::string& file, const std::string& name, uint64_t hash) {
    LevelFile level;
    level.name = name;
    level.codes.fill(tile::Background);
    return {file, true, std::filesystem::path(file).stem().string(), name, "", level, std::nullopt, hash};
}

FolderLevel broken(const std::string& file) {
    return {file, true, std::filesystem::path(file).stem().string(), "", "", std::nullopt,
            FileProblem{4, 7, "'?' is not a tile", "'?' n'est pas une case"}, 0};
}

// Two loose levels, then a pack of three whose middle file cannot be played.
LevelFolder listing() {
    LevelFolder folder;
    folder.root = "levels";
    folder.exists = true;
    folder.levels = {playable("levels/a.lvl", "Alpha", 1), broken("levels/b.lvl")};
    folder.packs = {{"levels/pack", "pack",
                     {playable("levels/pack/1.lvl", "", 11), broken("levels/pack/2.lvl"),
                      playable("levels/pack/3.lvl", "Trois", 13)}}};
    return folder;
}

TEST(CustomLevelsRows, LooseLevelsFirstThenEachPackOverItsLevels) {
    const LevelFolder folder = listing();
    const std::vector<ListLine> lines = listLines(folder);
    EXPECT_EQ(lines, (std::vector<ListLine>{{-1, 0}, {-1, 1}, {0, -1}, {0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(pathOn(folder, lines[2]), "levels/pack");
    EXPECT_EQ(detailOn(folder, lines[2], Language::English), "pack/");
    EXPECT_EQ(detailOn(folder, lines[5], Language::English), "pack/3.lvl");
    EXPECT_EQ(detailOn(folder, lines[4], Language::English), "Line 4, column 7: '?' is not a tile");
    // The reason in the interface's language, never the English one under French.
    EXPECT_EQ(detailOn(folder, lines[4], Language::French), "Ligne 4, colonne 7 : '?' n'est pas une case");
}

TEST(CustomLevelsRows, RecordsAndMarksGoByContentHash) {
    const LevelFolder folder = listing();
    Records records;
    records.customFewestMoves = {{1, 20}, {11, 9}, {99, 5}};
    const std::map<uint64_t, ParAnswer> pars{{1, {ParAnswer::Kind::Proven, 17}},
                                             {11, {ParAnswer::Kind::Proven, 9}},
                                             {13, {ParAnswer::Kind::Unproven, 0}}};
    const ParLookup parOf = [&](uint64_t hash) -> std::optional<ParAnswer> {
        const auto found = pars.find(hash);
        return found == pars.end() ? std::nullopt : std::optional(found->second);
    };
    struct Case {
        ListLine line;
        std::string name, record, par, problem;
        CustomLevelsRow::Mark mark;
        bool pack, inPack;
    } cases[] = {
        {{-1, 0}, "Alpha", "20", "17", "", CustomLevelsRow::Mark::Solved, false, false},
        {{-1, 1}, "b", "", "", "'?' is not a tile", CustomLevelsRow::Mark::None, false, false},
        {{0, -1}, "pack  (3 levels)", "", "", "", CustomLevelsRow::Mark::None, true, false},
        {{0, 0}, "1", "9", "9", "", CustomLevelsRow::Mark::InPar, false, true},
        {{0, 2}, "Trois", "-", "unproven", "", CustomLevelsRow::Mark::None, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CustomLevelsRow row = rowOn(folder, c.line, records, parOf, Language::English);
        EXPECT_EQ(row.name, c.name);
        EXPECT_EQ(row.record, c.record);
        EXPECT_EQ(row.par, c.par);
        EXPECT_EQ(row.problem, c.problem);
        EXPECT_EQ(row.mark, c.mark);
        EXPECT_EQ(row.pack, c.pack);
        EXPECT_EQ(row.inPack, c.inPack);
    }
    // A par still searched, and in French.
    const ParLookup none = [](uint64_t) { return std::optional<ParAnswer>{}; };
    EXPECT_EQ(rowOn(folder, {-1, 0}, records, none, Language::French).par, "...");
    EXPECT_EQ(rowOn(folder, {0, -1}, records, none, Language::French).name, "pack  (3 niveaux)");
    EXPECT_EQ(rowOn(folder, {-1, 1}, records, none, Language::French).problem, "'?' n'est pas une case");
}

TEST(CustomLevelsRows, ReturnPlaysTheRestOfThePackSkippingBrokenFiles) {
    const LevelFolder folder = listing();
    struct Case {
        ListLine line;
        std::optional<int> first;  // none: nothing is played
        std::size_t levels;
    } cases[] = {
        {{-1, 0}, 0, 1},             // a loose level alone
        {{-1, 1}, std::nullopt, 0},  // a file that cannot be played
        {{0, -1}, 0, 2},             // the pack from its first level
        {{0, 1}, std::nullopt, 0},
        {{0, 2}, 1, 2},              // the third file is the second playable one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line.pack) + "/" + std::to_string(c.line.level));
        const std::optional<LinePlay> play = playOn(folder, c.line);
        ASSERT_EQ(play.has_value(), c.first.has_value());
        if (!play) continue;
        EXPECT_EQ(play->first, *c.first);
        EXPECT_EQ(play->levels.size(), c.levels);
        EXPECT_EQ(play->fileNames.size(), c.levels);
    }
    EXPECT_EQ(playOn(folder, {0, 2})->levels[1].name, "Trois");
}

// While the folder's files are read, a line not read yet shows its file name and waits for
// its par; a pack plays only once each of its files is read, a loose level once it is.
TEST(CustomLevelsRows, ALineNotReadYetShowsItsFileNameAndDoesNotPlay) {
    LevelFolder folder = listing();
    folder.levels[0].read = false;
    folder.levels[0].level.reset();
    folder.levels[0].name.clear();
    folder.packs[0].levels[2] = {"levels/pack/3.lvl", false, "3", "", "", std::nullopt, std::nullopt, 0};
    const CustomLevelsRow row = rowOn(folder, {0, 2}, Records{}, [](uint64_t) { return std::nullopt; },
                                      Language::English);
    EXPECT_EQ(row.name, "3");
    EXPECT_EQ(row.par, "...");
    EXPECT_EQ(row.problem, "");
    EXPECT_EQ(rowOn(folder, {-1, 0}, Records{}, [](uint64_t) { return std::nullopt; }, Language::English).name, "a");
    for (const ListLine line : {ListLine{-1, 0}, ListLine{0, -1}, ListLine{0, 0}, ListLine{0, 2}})
        EXPECT_FALSE(playOn(folder, line)) << line.pack << "/" << line.level;
    folder.packs[0].levels[2].read = true;
    folder.packs[0].levels[2].problem = FileProblem{0, 0, "no such file", "fichier absent"};
    EXPECT_TRUE(playOn(folder, {0, 0})) << "every file read: the pack plays";
}

} // namespace
} // namespace velmora
