#include "files/kept_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

class KeptFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("velmora_kept_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        file_ = folder_ / "records.sav";
    }
    void TearDown() override {
        if (otherHolder_ >= 0) ::close(otherHolder_);
        fs::remove_all(folder_);
    }

    // Another process's lock as the game sees it: a lock on its own opening of the folder.
    void lockElsewhere() {
        otherHolder_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(otherHolder_, 0);
        ASSERT_EQ(::flock(otherHolder_, LOCK_EX | LOCK_NB), 0);
    }
    void releaseElsewhere() {
        ::close(otherHolder_);
        otherHolder_ = -1;
    }
    std::string stored() const {
        std::stringstream contents;
        contents << std::ifstream(file_, std::ios::binary).rdbuf();
        return contents.str();
    }

    fs::path folder_;
    fs::path file_;
    int otherHolder_ = -1;
};

// A lock someone never lets go of costs at most the patience asked for, never a freeze.
TEST_F(KeptFile, TheLockIsWaitedForNoLongerThanThePatience) {
    lockElsewhere();
    for (const milliseconds patience : {milliseconds(0), milliseconds(150)}) {
        const auto start = std::chrono::steady_clock::now();
        const FolderLock lock(file_, patience);
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(lock.held());
        EXPECT_GE(lock.folderFd(), 0);
        EXPECT_GE(waited, patience);
        EXPECT_LT(waited, patience + milliseconds(1500));
    }
    releaseElsewhere();
    const FolderLock first(file_, milliseconds(0));
    EXPECT_TRUE(first.held());
    const FolderLock second(file_, milliseconds(0));
    EXPECT_FALSE(second.held());
}

// Without the lock the write still goes through (a close after its wait), but what another
// game may be writing beside the file is left to it; with the lock, leftovers go.
TEST_F(KeptFile, AWriteWithoutTheLockLeavesOtherWritesAlone) {
    const fs::path othersTemporary = folder_ / "records.sav.tmpAbC123";
    std::ofstream(othersTemporary) << "half";
    lockElsewhere();
    {
        const FolderLock lock(file_, milliseconds(0));
        ASSERT_FALSE(lock.held());
        EXPECT_TRUE(putInPlace(lock, file_, "written anyway\n", false));
    }
    EXPECT_EQ(stored(), "written anyway\n");
    EXPECT_TRUE(fs::exists(othersTemporary));
    releaseElsewhere();
    const FolderLock lock(file_, milliseconds(0));
    ASSERT_TRUE(lock.held());
    EXPECT_TRUE(putInPlace(lock, file_, "under the lock\n", false));
    EXPECT_EQ(stored(), "under the lock\n");
    EXPECT_FALSE(fs::exists(othersTemporary));
}

TEST_F(KeptFile, AMissingFolderTakesNoLockAndWritesNothing) {
    const fs::path nowhere = folder_ / "missing" / "records.sav";
    const FolderLock lock(nowhere, milliseconds(0));
    EXPECT_LT(lock.folderFd(), 0);
    EXPECT_FALSE(putInPlace(lock, nowhere, "x", true));
    EXPECT_FALSE(fs::exists(nowhere.parent_path()));
}

} // namespace
} // namespace velmora
