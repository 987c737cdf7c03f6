// The player's level folder as the custom-levels screen lists it: loose levels, packs in
// sub-folders, files that cannot be played with the first reason, and the folder missing
// or empty.
#include "levels/folder/level_folder.h"
#include "levels/folder/level_folder_reading.h"
#include "levels/format/level_hash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sys/stat.h>
#include <fstream>
#include <string>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A start and one floor in a walled room, under `header`.
std::string levelText(const std::string& header, char floor = 'o') {
    std::string text = header;
    for (int row = 0; row < 20; ++row) {
        std::string line(30, '.');
        if (row >= 8 && row <= 10) line.replace(10, 4, "####");
        if (row == 9) line.replace(11, 2, std::string("S") + floor);
        text += line + "\n";
    }
    return text;
}

class LevelFolderTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velmora-levels.XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }

    static void write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    fs::path root;
};

TEST_F(LevelFolderTest, ListsLooseLevelsAndPacksWithWhyAFileCannotBePlayed) {
    write(root / "b-mine.lvl", levelText("name: Le mien\nname.en: Mine\n"));
    write(root / "a-plain.lvl", levelText(""));
    write(root / "notes.txt", "not a level");
    write(root / "pack" / "2-broken.lvl", levelText("name: Cassé\n", '?'));
    write(root / "pack" / "1-good.lvl", levelText("moves: 9\n"));
    write(root / "pack" / "readme.txt", "ignored");
    write(root / "no-levels" / "readme.txt", "not a pack");
    fs::create_directory(root / "empty");

    const LevelFolder folder = readLevelFolder(root);
    EXPECT_TRUE(folder.exists);
    ASSERT_EQ(folder.levels.size(), 2u);
    EXPECT_EQ(folder.levels[0].file, root / "a-plain.lvl");
    EXPECT_EQ(shownName(folder.levels[0], Language::French), "a-plain");  // no name line
    EXPECT_EQ(shownName(folder.levels[1], Language::French), "Le mien");
    EXPECT_EQ(shownName(folder.levels[1], Language::English), "Mine");
    ASSERT_TRUE(folder.levels[1].level.has_value());
    EXPECT_EQ(folder.levels[1].hash, levelContentHash(*folder.levels[1].level));

    ASSERT_EQ(folder.packs.size(), 1u);  // folders without a .lvl file are no packs
    const FolderPack& pack = folder.packs[0];
    EXPECT_EQ(pack.name, "pack");
    ASSERT_EQ(pack.levels.size(), 2u);
    EXPECT_TRUE(pack.levels[0].level.has_value());
    EXPECT_EQ(pack.levels[0].level->moves, 9);
    EXPECT_FALSE(pack.levels[1].level.has_value());
    ASSERT_TRUE(pack.levels[1].problem.has_value());
    EXPECT_EQ(pack.levels[1].problem->line, 11);  // the header line, then row 9
    EXPECT_EQ(pack.levels[1].problem->column, 13);
    EXPECT_NE(pack.levels[1].problem->sentence.find('?'), std::string::npos) << pack.levels[1].problem->sentence;
    EXPECT_EQ(shownName(pack.levels[1], Language::French), "Cass\xE9");  // its name line, read all the same
}

TEST_F(LevelFolderTest, AFileThatIsNoLevelSaysWhyWithoutAPlace) {
    write(root / "empty.lvl", "");
    ASSERT_EQ(::mkfifo((root / "pipe.lvl").c_str(), 0600), 0);
    const LevelFolder folder = readLevelFolder(root);
    ASSERT_EQ(folder.levels.size(), 2u);
    for (const FolderLevel& level : folder.levels) {
        SCOPED_TRACE(level.file.string());
        ASSERT_TRUE(level.problem.has_value());
        EXPECT_FALSE(level.problem->sentence.empty());
        EXPECT_EQ(shownName(level, Language::English), level.file.stem().string());
    }
    EXPECT_EQ(folder.levels[1].problem->line, 0);  // the FIFO is refused before any reading
    EXPECT_EQ(folder.levels[1].problem->in(Language::French), "pas un fichier ordinaire");
    EXPECT_EQ(folder.levels[1].problem->in(Language::English), "not a regular file");
}

TEST_F(LevelFolderTest, AMissingOrEmptyFolderListsNothing) {
    const LevelFolder missing = readLevelFolder(root / "gone");
    EXPECT_FALSE(missing.exists);
    EXPECT_TRUE(missing.levels.empty());
    EXPECT_TRUE(missing.packs.empty());
    const LevelFolder empty = readLevelFolder(root);
    EXPECT_TRUE(empty.exists);
    EXPECT_TRUE(empty.levels.empty());
    EXPECT_TRUE(empty.packs.empty());
}

// Fault sentences quote the file's own characters and paths hold the player's: in the
// font's bytes, with '?' where it has no letter.
// The reading worker lists first, then reads every file, and ends with what a reading on
// the spot finds; stopped, it ends at its next file and starts afresh when asked.
TEST_F(LevelFolderTest, TheReadingWorkerFindsWhatAReadingOnTheSpotFinds) {
    write(root / "b-mine.lvl", levelText("name: Le mien\n"));
    write(root / "c-broken.lvl", levelText("", '?'));
    for (int i = 0; i < 300; ++i) write(root / "pack" / (std::to_string(1000 + i) + ".lvl"), levelText(""));
    const LevelFolder listed = listLevelFolder(root);
    ASSERT_EQ(listed.packs.size(), 1u);
    EXPECT_EQ(listed.packs[0].levels.size(), 300u);
    EXPECT_FALSE(listed.levels[0].read);
    EXPECT_FALSE(listed.levels[0].level);
    EXPECT_EQ(listed.levels[0].fileName, "b-mine");

    const LevelFolder expected = readLevelFolder(root);
    LevelFolderReading reading(root);
    for (int round = 0; round < 2; ++round) {
        reading.start();
        if (round == 0) {
            reading.stop();  // at once: it ends at its next file, whatever it has read
            reading.start();
        }
        reading.wait();
        LevelFolder folder;
        const LevelFolderReading::News news = reading.takeNews(folder);
        EXPECT_TRUE(news.relisted);
        EXPECT_EQ(news.read.size(), 302u);
        EXPECT_TRUE(reading.finished());
        EXPECT_EQ(reading.filesRead(), reading.filesListed());
        ASSERT_EQ(folder.levels.size(), expected.levels.size());
        for (std::size_t i = 0; i < folder.levels.size(); ++i) {
            EXPECT_TRUE(folder.levels[i].read);
            EXPECT_EQ(folder.levels[i].name, expected.levels[i].name);
            EXPECT_EQ(folder.levels[i].problem, expected.levels[i].problem);
        }
        ASSERT_EQ(folder.packs.size(), 1u);
        for (std::size_t i = 0; i < 300; ++i) EXPECT_EQ(folder.packs[0].levels[i].hash, expected.packs[0].levels[i].hash);
        EXPECT_FALSE(reading.takeNews(folder).relisted) << "taken once";
    }
}

TEST(TextForFont, ShowsWhatTheFontHasAndMarksTheRest) {
    EXPECT_EQ(textForFont("unknown character '\xC3\xA9'"), "unknown character '\xE9'");
    EXPECT_EQ(textForFont("'\xE2\x9C\x93' and \xE2\x82\xAC"), "'?' and \x80");
    EXPECT_EQ(textForFont("cut \xC3"), "cut ?");
    EXPECT_EQ(textForFont("x\xE9y\xFFz"), "x?y?z");  // every stray byte marked, the rest kept
}

// A level without a name line is listed under its file name, whatever bytes the name holds:
// what the font cannot draw is marked, and no line is ever blank.
TEST_F(LevelFolderTest, AFileNameTheFontCannotShowIsListedWithMarks) {
    const struct {
        const char* file;
        const char* shown;
    } cases[] = {
        {"caf\xC3\xA9", "caf\xE9"},                 // UTF-8 the font has
        {"caf\xE9 cr\xE8me", "caf? cr?me"},         // Latin-1 bytes
        {"a\tb", "a?b"},
        {"a\nb", "a?b"},
        {"smile \xF0\x9F\x98\x80", "smile ?"},     // an emoji
        {"\xF0\x9F\x98\x80", "?"},
        {"   ", "???"},
        {"\xC2\xA0", "?"},                          // a no-break space alone
    };
    for (const auto& c : cases) write(root / (std::string(c.file) + ".lvl"), levelText(""));
    const LevelFolder folder = readLevelFolder(root);
    ASSERT_EQ(folder.levels.size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto listed = std::find_if(folder.levels.begin(), folder.levels.end(), [&](const FolderLevel& l) {
            return l.file.filename() == std::string(c.file) + ".lvl";
        });
        ASSERT_NE(listed, folder.levels.end());
        EXPECT_EQ(shownName(*listed, Language::French), c.shown);
        EXPECT_EQ(shownName(*listed, Language::English), c.shown);
    }
}

// Temporaries of editor saves killed before this game started are cleared as the list
// reads the folder, loose or in a pack; none is ever listed, and a save under way in
// another game (changed after the start) keeps its file.
TEST_F(LevelFolderTest, TheListClearsStaleSaveTemporariesAndNeverShowsThem) {
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    write(root / "room.lvl", levelText(""));
    write(root / "pack" / "1.lvl", levelText(""));
    const fs::path stale[] = {root / "room.lvl.tmpAbC123", root / "gone.lvl.tmpZz9Zz9",
                              root / "room.lvl~.tmp000000", root / "pack" / "1.lvl.tmpQq1Qq1"};
    for (const fs::path& path : stale) {
        write(path, levelText(""));
        fs::last_write_time(path, anHourAgo);
    }
    const fs::path underWay = root / "room.lvl.tmpNeW123";
    write(underWay, levelText(""));
    const fs::path notOurs = root / "notes.txt.tmpAbC123";
    write(notOurs, "");
    fs::last_write_time(notOurs, anHourAgo);

    const LevelFolder folder = readLevelFolder(root);
    ASSERT_EQ(folder.levels.size(), 1u);
    EXPECT_EQ(folder.levels[0].file, root / "room.lvl");
    ASSERT_EQ(folder.packs.size(), 1u);
    ASSERT_EQ(folder.packs[0].levels.size(), 1u);
    for (const fs::path& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
    EXPECT_TRUE(fs::exists(underWay));
    EXPECT_TRUE(fs::exists(notOurs));
    EXPECT_EQ(readLevelFolder(root).levels.size(), 1u);
}

TEST_F(LevelFolderTest, ANewLevelTakesTheFirstFreeName) {
    EXPECT_EQ(freshLevelFile(root), root / "level-1.lvl");
    write(root / "level-1.lvl", "");
    write(root / "level-2.lvl~", "");  // unsaved edits kept beside a file count as taken
    EXPECT_EQ(freshLevelFile(root), root / "level-3.lvl");
}

} // namespace
} // namespace velmora
