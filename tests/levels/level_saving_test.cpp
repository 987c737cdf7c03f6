#include "levels/level_saving.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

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
    void SetUp() override {
        folder_ = freshTestFolder("velmora_saving");
        file_ = folder_ / "room.lvl";
    }
    void TearDown() override {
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
    std::ofstream(file_) << "old level, longer than the new one\n";
    struct stat info {};
    ASSERT_EQ(::stat(file_.c_str(), &info), 0);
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
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    const LevelSave save = saveLevelText(file_, "new\n");
    EXPECT_EQ(save.fault, LevelSaveFault::CannotCreate);
    EXPECT_NE(save.error, 0);
    EXPECT_EQ(contentsOf(file_), "old\n");
}

TEST_F(LevelSaving, AFolderThatIsGoneIsAFailureNotASuccess) {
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
    fs::create_symlink(target, keptDraftPathOf(file_));
    ASSERT_TRUE(keepDraftText(file_, "draft\n").saved());
    EXPECT_EQ(keptDraftPathOf(file_).filename(), "room.lvl~");
    EXPECT_EQ(contentsOf(keptDraftPathOf(file_)), "draft\n");
    EXPECT_FALSE(fs::is_symlink(keptDraftPathOf(file_)));
    EXPECT_EQ(contentsOf(target), "other\n");
    EXPECT_EQ(contentsOf(file_), "saved\n");
}

} // namespace
} // namespace velmora
