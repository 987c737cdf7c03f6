#pragma once
// The care every file the player keeps gets (the save, the records): a lock on the folder
// so that two games never write at once, a read that tells an unreadable file from a
// missing one, and a write that leaves either the old file or the new one, never a mix.
#include "files/regular_file.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A lock on the folder holding `file`: the folder itself is never replaced (unlike the
// files in it) and needs no file of its own, so it works where nothing can be created.
// Taken within `patience` or not at all: a game stopped while it holds the lock must never
// freeze another. Closing releases it.
class FolderLock {
public:
    FolderLock(const std::filesystem::path& file, std::chrono::milliseconds patience);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Whether this game holds the lock now. When it does not, a write may still go ahead
    // knowingly, as a lone game would.
    bool held() const { return held_; }
    // The open folder, -1 when it could not be opened (nothing can be written in it then).
    int folderFd() const { return fd_; }

private:
    int fd_;
    bool held_ = false;
};

// Waiting this long for the lock is the most a close does before it writes anyway.
inline constexpr std::chrono::milliseconds kPatienceAtExit{2000};

// What a kept file holds: at most `limit` bytes from its start. A missing file, or anything
// but a regular file in its place, holds nothing; Unreadable when it exists but cannot be
// read (the player's data may still be in it). `whole` is false when the file goes on past
// `limit`: what a rewrite from `text` would drop is then unknown.
struct FileHead {
    FileState state = FileState::Missing;
    std::string text;
    bool whole = true;
};
FileHead readFileHead(const std::filesystem::path& path, std::size_t limit);

// The file's name with ".tmp": the start of every temporary file written beside it.
std::filesystem::path temporaryPathOf(const std::filesystem::path& path);

// When this process started: a temporary file changed before then was left by a write that
// was killed, never by one still under way, even in another game.
extern const std::chrono::system_clock::time_point kGameStart;

// The name of the file whose temporary `name` is ("room.lvl" for "room.lvl.tmpA1b2C3",
// what writeTemporaryFile makes); none for any other name.
std::optional<std::string> temporaryOwnerOf(std::string_view name);

// Removes a temporary file a killed write left: never a folder, never through a link, and,
// given `changedBefore`, only one last changed before it. Returns whether it went.
bool removeStaleTemporary(const std::filesystem::directory_entry& entry,
                          std::optional<std::chrono::system_clock::time_point> changedBefore);

// Every temporary file of `path` beside it. Without `changedBefore` (only under the folder
// lock, when no other game is writing one) the fixed "FILE.tmp" of older games goes too.
void removeStaleTemporaries(const std::filesystem::path& path,
                            std::optional<std::chrono::system_clock::time_point> changedBefore = std::nullopt);

// A unique new file beside `path` holding `contents`, complete and on the disk, created
// by this call: never a link or a file someone put there. `createError` receives the
// errno of a refused creation.
std::optional<std::filesystem::path> writeTemporaryFile(const std::filesystem::path& path,
                                                        std::string_view contents,
                                                        int* createError = nullptr);
// Renames the temporary file over `path`; a failed rename removes the temporary file.
bool renameTemporaryOver(const std::filesystem::path& temporary, const std::filesystem::path& path);

// Puts `contents` in place of the file at `path` with `lock` taken (held, or knowingly not
// held at a close): written in full to a new file beside it, forced to the disk, renamed
// over it and the folder synced. Where the folder refuses a new file and `inPlace` is set,
// the file itself is rewritten where it is when it is writable. Returns whether the new
// contents are in place.
bool putInPlace(const FolderLock& lock, const std::filesystem::path& path,
                std::string_view contents, bool inPlace);

} // namespace velmora
