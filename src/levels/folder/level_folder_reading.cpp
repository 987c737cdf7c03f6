/*
 * Hands levels from a worker thread to the main thread through a few fields under one mutex. The
 * worker publishes its listing before any level, and each level carries its place in that listing,
 * so the main thread can drop it straight in. That holds as long as takeNews gets the same folder
 * each time, with its lists left as they were.
 */
#include "levels/folder/level_folder_reading.h"

#include <utility>

namespace velmora {

LevelFolderReading::LevelFolderReading(std::filesystem::path folder)
    : folder_(std::move(folder)), worker_("levelFolderReading", [this] { run(); }) {}

// run() uses the members, so it must have ended before they are destroyed.
LevelFolderReading::~LevelFolderReading() { stop(); }

void LevelFolderReading::start() {
    // The old run must end before its results are cleared, or a late level could land in the new
    // listing.
    stop();
    {
        std::lock_guard lock(mutex_);
        listing_.reset();
        read_.clear();
        done_ = false;
    }
    listed_ = false;
    finished_ = false;
    filesListed_ = 0;
    filesRead_ = 0;
    // Cleared only after the wait and before the launch: left true, the new run would return
    // before its first file.
    stop_ = false;
    worker_.launch();
}

void LevelFolderReading::stop() {
    stop_ = true;
    worker_.wait();
}

LevelFolderReading::News LevelFolderReading::takeNews(LevelFolder& folder) {
    std::optional<LevelFolder> listing;
    std::vector<ReadLevel> read;
    bool done = false;
    {
        std::lock_guard lock(mutex_);
        listing.swap(listing_);
        read.swap(read_);
        // Taken under the same lock as the levels, so done never comes ahead of the last of them.
        done = done_;
    }
    News news;
    news.relisted = listing.has_value();
    if (listing) {
        folder = std::move(*listing);
        listed_ = true;
        filesListed_ = folder.levels.size();
        for (const FolderPack& pack : folder.packs) filesListed_ += pack.levels.size();
    }
    for (ReadLevel& level : read) {
        auto& levels = level.pack < 0 ? folder.levels : folder.packs[static_cast<std::size_t>(level.pack)].levels;
        FolderLevel& placed = levels[static_cast<std::size_t>(level.index)];
        placed = std::move(level.level);
        // The pointer holds until `folder` is replaced or its lists change size.
        news.read.push_back(&placed);
    }
    filesRead_ += read.size();
    finished_ = done;
    return news;
}

bool LevelFolderReading::publish(ReadLevel read) {
    std::lock_guard lock(mutex_);
    read_.push_back(std::move(read));
    return !stop_;
}

void LevelFolderReading::run() {
    // The worker keeps this copy for its paths and indices, as the main thread moves the published
    // one away.
    const LevelFolder listing = listLevelFolder(folder_);
    {
        std::lock_guard lock(mutex_);
        listing_ = listing;
    }
    // Loose levels first, then each pack's, as the list shows them: its top fills in first.
    for (std::size_t i = 0; i < listing.levels.size(); ++i) {
        if (stop_) return;
        // The file is read before publish takes the lock, so takeNews does not wait on the disk.
        if (!publish({-1, static_cast<int>(i), readFolderLevel(listing.levels[i].file)})) return;
    }
    for (std::size_t p = 0; p < listing.packs.size(); ++p)
        for (std::size_t i = 0; i < listing.packs[p].levels.size(); ++i) {
            if (stop_) return;
            const FolderLevel& level = listing.packs[p].levels[i];
            if (!publish({static_cast<int>(p), static_cast<int>(i), readFolderLevel(level.file)})) return;
        }
    std::lock_guard lock(mutex_);
    done_ = true;
}

} // namespace velmora
