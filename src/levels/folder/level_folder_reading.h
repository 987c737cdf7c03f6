#pragma once
// The level folder read off the main thread, so the custom-levels list shows at once and
// fills in as its files are read, however many the folder holds. The worker lists the
// folders (names only) and publishes that, then reads each file in list order and
// publishes each level as it is read; the main thread takes what is new once a frame. The
// worker stops at its next file when asked: a new reading, and every way out.
#include "core/time/worker.h"
#include "levels/folder/level_folder.h"

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

namespace velmora {

class LevelFolderReading {
public:
    explicit LevelFolderReading(std::filesystem::path folder = kLevelFolder);
    ~LevelFolderReading();
    LevelFolderReading(const LevelFolderReading&) = delete;
    LevelFolderReading& operator=(const LevelFolderReading&) = delete;

    // Main thread: stops a reading under way and starts the folder afresh.
    void start();
    // Main thread: stops the reading under way at its next file and waits for the worker.
    void stop();
    // Main thread: applies to `folder` what the worker published since the last call: the
    // listing (which replaces `folder` whole), then the levels read.
    struct News {
        bool relisted = false;                 // `folder` was replaced by a new listing
        std::vector<const FolderLevel*> read;  // the levels read, in `folder`
    };
    News takeNews(LevelFolder& folder);
    // Main thread, as of the last takeNews: the listing has come, every file is read.
    bool listed() const { return listed_; }
    bool finished() const { return finished_; }
    std::size_t filesListed() const { return filesListed_; }
    std::size_t filesRead() const { return filesRead_; }
    // Returns once the worker's run has ended (tests).
    void wait() { worker_.wait(); }

private:
    struct ReadLevel {
        int pack;  // -1 for a loose level
        int index;
        FolderLevel level;
    };
    void run();
    bool publish(ReadLevel read);

    const std::filesystem::path folder_;
    std::mutex mutex_;
    std::optional<LevelFolder> listing_;  // published, not taken yet
    std::vector<ReadLevel> read_;         // published, not taken yet
    bool done_ = false;                   // published: the last file is read
    std::atomic<bool> stop_{false};
    Worker worker_;
    // Main thread only.
    bool listed_ = false;
    bool finished_ = false;
    std::size_t filesListed_ = 0;
    std::size_t filesRead_ = 0;
};

} // namespace velmora
