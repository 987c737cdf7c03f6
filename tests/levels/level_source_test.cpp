/*
 * Checks how a path on disk becomes levels or faults, with real files in a temporary folder made
 * afresh for each test. The text comes from smallLevel, write puts it on disk, and the test hands
 * the path either to readLevelSource, which reads a whole pack, or to startLevelSource, which
 * reads the first file and leaves the others to readPackFile. A source yields levels or faults in
 * these cases, not both. Expected fault texts begin with the name of the file at fault, usually
 * its full path.
 */
#include "levels/folder/level_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A walled start and one floor on row 9, under the given headers.
std::string smallLevel(const std::string& headers = "") {
    // Headers must end in their own newline, since the first grid line follows them directly. Each
    // row takes 31 bytes, 30 cells and a newline, and S stands at row 9, column 10, counted from
    // 0.
    std::string text = headers;
    for (int row = 0; row < 20; ++row) {
        std::string line(30, '.');
        if (row == 8 || row == 10) line.replace(9, 4, "####");
        if (row == 9) line.replace(9, 4, "#So#");
        text += line + "\n";
    }
    return text;
}

class LevelSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velmora-source-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place, so it needs a writable buffer, and
        // pattern names the new folder afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path write(const std::string& name, const std::string& text) {
        const fs::path path = folder / name;
        // The stream is a temporary, flushed and closed at the end of this statement, so the file
        // is complete before a reader opens it. Binary mode keeps line ends and NUL bytes as
        // given. A subfolder in the name must already exist, as the stream creates none.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    fs::path folder;
};

TEST_F(LevelSourceTest, APackIsItsLevelFilesInFileNameOrder) {
    fs::create_directory(folder / "pack");
    // Written before a.lvl, so that order of creation cannot pass for order of file names.
    write("pack/b.lvl", smallLevel("name: Second\n"));
    write("pack/a.lvl", smallLevel("name: First\nmoves: 3\n"));
    write("pack/notes.txt", "not a level");
    const LevelSource source = readLevelSource(folder / "pack");
    ASSERT_TRUE(source.faults.empty()) << source.faults.front();
    ASSERT_EQ(source.levels.size(), 2u);
    EXPECT_EQ(source.levels[0].level.name, "First");
    EXPECT_EQ(source.levels[0].level.moves, 3);
    EXPECT_EQ(source.levels[0].fileName, (folder / "pack" / "a.lvl").string());
    EXPECT_EQ(source.levels[1].level.name, "Second");
}

// For play, a pack's first file is read at once and the others only named, in play order;
// a path refused whole, or a first file that cannot be played, refuses the play.
TEST_F(LevelSourceTest, PlayReadsOnlyThePacksFirstFileAtOnce) {
    fs::create_directory(folder / "pack");
    // This file has no valid level, yet the start below reports no fault, which shows that it was
    // named without being judged.
    write("pack/b.lvl", "not a level at all");
    write("pack/a.lvl", smallLevel("name: A\n"));
    write("pack/c.lvl", smallLevel());
    const PlaySource play = startLevelSource(folder / "pack");
    ASSERT_TRUE(play.start.faults.empty());
    ASSERT_EQ(play.start.levels.size(), 1u);
    EXPECT_EQ(play.start.levels[0].level.name, "A");
    EXPECT_EQ(play.rest, (std::vector<fs::path>{folder / "pack" / "b.lvl", folder / "pack" / "c.lvl"}));
    EXPECT_EQ(play.restNames[0], (folder / "pack" / "b.lvl").string());
    const LevelSource broken = readPackFile(play.rest[0], "pack/b.lvl");
    EXPECT_TRUE(broken.levels.empty());
    ASSERT_FALSE(broken.faults.empty());
    // Searching backwards from position 0 can only match at the very start. The fault carries the
    // name given as second argument, not the path that was opened.
    EXPECT_EQ(broken.faults[0].rfind("pack/b.lvl:1:", 0), 0u) << broken.faults[0];
    EXPECT_EQ(readPackFile(play.rest[1], "pack/c.lvl").levels.size(), 1u);

    // The character 0 sorts before a, so this file becomes the pack's first and its fault refuses
    // the play.
    write("pack/0-first.lvl", "no level");
    EXPECT_FALSE(startLevelSource(folder / "pack").start.faults.empty()) << "a first file that cannot be played";
    fs::create_directory(folder / "empty");
    EXPECT_FALSE(startLevelSource(folder / "empty").start.faults.empty());
    const PlaySource one = startLevelSource(write("one.txt", smallLevel()));
    EXPECT_EQ(one.start.levels.size(), 1u);
    EXPECT_TRUE(one.rest.empty());
}

// The .lvl filter applies to the contents of a folder; a path that names a file directly is read
// whatever its extension.
TEST_F(LevelSourceTest, AFileOfAnyExtensionIsOneLevel) {
    const LevelSource source = readLevelSource(write("level.txt", smallLevel()));
    EXPECT_TRUE(source.faults.empty());
    EXPECT_EQ(source.levels.size(), 1u);
}

// Every fault of every file of a pack, under the file's own name; nothing to play then.
TEST_F(LevelSourceTest, FaultsNameTheFileLineAndColumnAndLeaveNothingToPlay) {
    fs::create_directory(folder / "pack");
    write("pack/a.lvl", smallLevel());
    std::string broken = smallLevel();
    // Row 9, column 11 counted from 0, with 31 bytes to a row: the floor o becomes Z. Faults count
    // from 1, hence 10:12 below.
    broken[9 * 31 + 11] = 'Z';
    write("pack/b.lvl", broken);
    const LevelSource source = readLevelSource(folder / "pack");
    EXPECT_TRUE(source.levels.empty());
    ASSERT_EQ(source.faults.size(), 1u);
    EXPECT_EQ(source.faults[0], (folder / "pack" / "b.lvl").string() + ":10:12: unknown character 'Z'");
}

// What may stand at the path instead of a level: each is a sentence, never a wait on a
// FIFO or a read of a gigabyte.
TEST_F(LevelSourceTest, HostilePathsGiveASentenceAtOnce) {
    fs::create_directory(folder / "empty-folder");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_symlink(folder / "loop-b", folder / "loop-a");
    fs::create_symlink(folder / "loop-a", folder / "loop-b");
    write("empty.lvl", "");
    // The literal is split after \x7F because E would otherwise be read as another hex digit. The
    // length is explicit because of the NUL bytes. Eight valid one-byte characters come before
    // \xFF, so the fault is at 1:9.
    write("binary.lvl", std::string("\x7F" "ELF\x02\x01\x01\x00\xFF\xFE\x00\x00", 12));
    fs::resize_file(write("huge.lvl", ""), 1ull << 30);
    struct Case {
        std::string name;
        std::string sentence;
    } cases[] = {
        {"empty-folder", "the folder holds no .lvl level file"},
        {"fifo", "not a regular file"},
        {"loop-a", "cannot be read: Too many levels of symbolic links"},
        {"missing.lvl", "no such file"},
        {"empty.lvl", "1:1: the grid has 0 lines, expected 20"},
        {"binary.lvl", "1:9: invalid UTF-8"},
        {"huge.lvl", "the file is too large: a level file is at most 64 KiB"},
    };
    for (const Case& c : cases) {
        const LevelSource source = readLevelSource(folder / c.name);
        EXPECT_TRUE(source.levels.empty()) << c.name;
        ASSERT_FALSE(source.faults.empty()) << c.name;
        const std::string prefix = (folder / c.name).string();
        // A sentence that opens with a digit starts with its own line and column and joins the
        // path as in "empty.lvl:1:1: ..."; others follow a colon and a space, as in "fifo: not a
        // regular file".
        const std::string separator = c.sentence[0] >= '0' && c.sentence[0] <= '9' ? ":" : ": ";
        EXPECT_EQ(source.faults.front(), prefix + separator + c.sentence) << c.name;
    }
}

TEST_F(LevelSourceTest, WindowsLineEndsReadAsUnixOnes) {
    std::string text;
    // A carriage return left on the header line would end up in the name, so comparing it with
    // plain Crlf also covers the headers.
    for (const char c : smallLevel("name: Crlf\n")) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const LevelSource source = readLevelSource(write("crlf.lvl", text));
    ASSERT_TRUE(source.faults.empty()) << source.faults.front();
    EXPECT_EQ(source.levels.at(0).level.name, "Crlf");
}

} // namespace
} // namespace velmora
