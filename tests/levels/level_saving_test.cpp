/*
 * Checks that saving a level replaces the old file whole or leaves it as it was. The text goes to
 * a temporary file beside the target, which is then renamed over it; inode numbers, entry counts
 * and planted leftovers make this visible. Unsaved edits go to a second path next to the level,
 * and new levels take a free name. Most tests first put something at the target path, such as a
 * file, a link or a folder, and then look at what the save left there.
 */
#include "levels/folder/level_saving.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

class LevelSaving : public ::testing::Test {
protected:
    // `file_` is just a path here; each test decides what stands there before the save.
    void SetUp() override {
        folder_ = freshTestFolder("velmora_saving");
        file_ = folder_ / "room.lvl";
    }
    void TearDown() override {
        // One test takes away the folder's write permission. It must come back first, or
        // remove_all could not delete the entries and would throw.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder_);
    }
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
    fs::path file_;
};

TEST_F(LevelSaving, AWholeNewFileTakesTheOldOnesPlace) {
    // The old text is the longer one, so writing over it without truncating would leave a tail
    // that the comparison catches.
    std::ofstream(file_) << "old level, longer than the new one\n";
    struct stat info {};
    ASSERT_EQ(::stat(file_.c_str(), &info), 0);
    // The old file still exists while the temporary one is created, so the new file cannot be
    // given the same inode number.
    const ino_t before = info.st_ino;
    ASSERT_TRUE(saveLevelText(file_, "new\n").saved());
    EXPECT_EQ(contentsOf(file_), "new\n");
    ASSERT_EQ(::stat(file_.c_str(), &info), 0);
    EXPECT_NE(info.st_ino, before) << "renamed over, not written into";
    EXPECT_EQ(entries(), 1u) << "no temporary file left beside it";
}

TEST_F(LevelSaving, ALinkIsNeverWrittenThrough) {
    const fs::path target = folder_ / "elsewhere.lvl";
    std::ofstream(target) << "theirs\n";
    fs::create_symlink(target, file_);
    const LevelSave save = saveLevelText(file_, "mine\n");
    EXPECT_EQ(save.fault, LevelSaveFault::IsLink);
    EXPECT_EQ(contentsOf(target), "theirs\n");
    EXPECT_TRUE(fs::is_symlink(file_));
}

TEST_F(LevelSaving, AFailedSaveSaysWhyAndLeavesTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    std::ofstream(file_) << "old\n";
    // The file itself stays writable, but no new entry can be made in the folder. The save must
    // therefore fail at its temporary file and not fall back to writing in place.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    const LevelSave save = saveLevelText(file_, "new\n");
    EXPECT_EQ(save.fault, LevelSaveFault::CannotCreate);
    EXPECT_NE(save.error, 0);
    EXPECT_EQ(contentsOf(file_), "old\n");
}

TEST_F(LevelSaving, AFolderThatIsGoneIsAFailureNotASuccess) {
    // The missing parent folder is not created here, unlike in saveNewLevelText.
    const LevelSave save = saveLevelText(folder_ / "gone" / "room.lvl", "new\n");
    EXPECT_FALSE(save.saved());
    EXPECT_EQ(save.fault, LevelSaveFault::CannotCreate);
}

TEST_F(LevelSaving, AFolderInTheFilesPlaceIsRefused) {
    fs::create_directory(file_);
    EXPECT_EQ(saveLevelText(file_, "new\n").fault, LevelSaveFault::NotRegular);
}

TEST_F(LevelSaving, UnsavedEditsGoBesideTheFileAndReplaceALinkThere) {
    std::ofstream(file_) << "saved\n";
    const fs::path target = folder_ / "other";
    std::ofstream(target) << "other\n";
    // A link at the draft path is replaced, not refused as at the level's own path; the rename
    // swaps the link and leaves its target alone.
    fs::create_symlink(target, keptDraftPathOf(file_));
    ASSERT_TRUE(keepDraftText(file_, "draft\n").saved());
    EXPECT_EQ(keptDraftPathOf(file_).filename(), "room.lvl~");
    EXPECT_EQ(contentsOf(keptDraftPathOf(file_)), "draft\n");
    EXPECT_FALSE(fs::is_symlink(keptDraftPathOf(file_)));
    EXPECT_EQ(contentsOf(target), "other\n");
    EXPECT_EQ(contentsOf(file_), "saved\n");
}

// A save killed between its temporary file and the rename leaves FILE.tmpXXXXXX for ever
// unless a later save clears it. Only that exact pattern, only this file's, only what was
// left before this game started: another game's save may be under way right now.
TEST_F(LevelSaving, ASaveClearsWhatAKilledSaveOfTheSameFileLeft) {
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const auto leave = [&](const std::string& name, bool old) {
        // The stream closes at the end of this statement, before the time is set, so the final
        // write cannot renew it.
        std::ofstream(folder_ / name) << "half a level";
        if (old) fs::last_write_time(folder_ / name, anHourAgo);
    };
    leave("room.lvl.tmpAbC123", true);
    leave("room.lvl~.tmpx9Y8z7", true);  // of the unsaved-edits copy
    const char* kept[] = {
        "room.lvl.tmpQwErTy",    // changed after the start: another game's save
        "room.lvl.tmp",          // not the pattern
        "room.lvl.tmpAbC12",
        "room.lvl.tmpAbC1234",
        "room.lvl.tmpAb-123",
        "other.lvl.tmpAbC123",   // another level's
        "room.lvl.bakAbC123",
    };
    // All but the first are backdated, so their names alone must protect them. The first fits the
    // pattern, so its age alone must.
    for (const char* name : kept) leave(name, std::string(name) != "room.lvl.tmpQwErTy");
    // This one fits in both name and age, and is kept because it is a folder.
    fs::create_directory(folder_ / "room.lvl.tmpDiR456");
    fs::last_write_time(folder_ / "room.lvl.tmpDiR456", anHourAgo);

    ASSERT_TRUE(saveLevelText(file_, "new\n").saved());
    EXPECT_FALSE(fs::exists(folder_ / "room.lvl.tmpAbC123"));
    EXPECT_TRUE(fs::exists(folder_ / "room.lvl~.tmpx9Y8z7"));  // the copy's own save clears it
    for (const char* name : kept) EXPECT_TRUE(fs::exists(folder_ / name)) << name;
    EXPECT_TRUE(fs::is_directory(folder_ / "room.lvl.tmpDiR456"));

    ASSERT_TRUE(keepDraftText(file_, "draft\n").saved());
    EXPECT_FALSE(fs::exists(folder_ / "room.lvl~.tmpx9Y8z7"));
    // Seven kept files and three more make ten entries.
    EXPECT_EQ(entries(), std::size(kept) + 3) << "the level, its copy, the folder and those kept";
}

// A level from a code is saved under its name, never over a file: a number is added, and
// a dangling link or a folder under that name counts as taken too.
TEST_F(LevelSaving, ANewLevelNeverTakesAnotherFilesPlace) {
    std::ofstream(folder_ / "Les lacets.lvl") << "mine\n";
    fs::create_directory(folder_ / "Les lacets-2.lvl");
    fs::create_symlink(folder_ / "nowhere", folder_ / "Les lacets-3.lvl");
    const NewLevelSave saved = saveNewLevelText(folder_, "Les lacets", "level\n");
    ASSERT_TRUE(saved.save.saved());
    EXPECT_EQ(saved.path, folder_ / "Les lacets-4.lvl");
    EXPECT_EQ(contentsOf(saved.path), "level\n");
    EXPECT_EQ(contentsOf(folder_ / "Les lacets.lvl"), "mine\n");
    // Writing through the dangling link would have created this file.
    EXPECT_FALSE(fs::exists(folder_ / "nowhere"));
    EXPECT_EQ(entries(), 4u) << "no temporary file left beside them";

    const NewLevelSave inNewFolder = saveNewLevelText(folder_ / "made", "level", "x\n");
    ASSERT_TRUE(inNewFolder.save.saved());
    EXPECT_EQ(inNewFolder.path, folder_ / "made" / "level.lvl");
}

TEST(LevelFileStem, IsTheLevelsNameAsAFileCanHoldIt) {
    // The limit is 60 bytes of UTF-8. 59 letters and a two-byte one make 61, so the last letter
    // goes whole and 59 bytes remain. Of two leading dots just the first is replaced, which is
    // enough to keep the file from being hidden.
    const struct {
        std::string name;
        std::string stem;
    } cases[] = {
        {"Les lacets", "Les lacets"},
        {"T\xE9l\xE9portation !", "T\xC3\xA9l\xC3\xA9portation !"},  // UTF-8, as file names are
        {"a/b", "a-b"},
        {"..hidden", "-.hidden"},
        {"", "level"},
        {std::string(70, 'x'), std::string(60, 'x')},
        {std::string(59, 'x') + "\xE9", std::string(59, 'x')},  // not cut inside a character
    };
    for (const auto& c : cases) {
        LevelFile level;
        level.name = c.name;
        EXPECT_EQ(fileStemFor(level), c.stem) << c.name;
    }
}

} // namespace
} // namespace velmora
