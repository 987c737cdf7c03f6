#include "files/file_stamp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace velmora {
namespace {

namespace fs = std::filesystem;

class FileStampTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("velmora-stamp-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        sheet = (folder / "tileset.png").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    static void write(const std::string& path, const std::string& content) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    }

    fs::path folder;
    std::string sheet;
};

TEST_F(FileStampTest, OnlyARegularFileHasOne) {
    EXPECT_FALSE(stampOf(sheet)) << "missing";
    fs::create_directory(sheet);
    EXPECT_FALSE(stampOf(sheet)) << "a directory";
    fs::remove(sheet);
    write(sheet, "picture");
    EXPECT_TRUE(stampOf(sheet));
    fs::create_symlink(sheet, folder / "link.png");
    EXPECT_TRUE(stampOf((folder / "link.png").string())) << "a link to a file is read as the file";
}

TEST_F(FileStampTest, UnchangedFileKeepsItsStampAndEveryChangeMovesIt) {
    write(sheet, "picture");
    const auto first = stampOf(sheet);
    ASSERT_TRUE(first);
    EXPECT_EQ(stampOf(sheet), first);

    // Swapped for another file of the same size: another inode.
    const std::string other = (folder / "other.png").string();
    write(other, "PICTURE");
    fs::rename(other, sheet);
    const auto swapped = stampOf(sheet);
    EXPECT_NE(swapped, first);

    // Rewritten in place with the same size, at another time. (The file system's clock may
    // give two quick writes the same time: TileSheet does not trust a fresh stamp.)
    const auto written = fs::last_write_time(sheet);
    write(sheet, "picturE");
    fs::last_write_time(sheet, written + std::chrono::seconds(1));
    EXPECT_NE(stampOf(sheet), swapped);
}

} // namespace
} // namespace velmora
