#include "levels/folder/level_saving.h"

#include "files/kept_file.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A rename is durable only once the folder holding it reaches the disk too.
void syncFolderOf(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The new file beside `path`, renamed over it: rename replaces whatever name stands there
// (a link included) and never follows it.
LevelSave replaceWhole(const fs::path& path, std::string_view text) {
    // Without a lock on the folder, the age tells a killed save's leftover from the
    // temporary of a save another game is making right now.
    removeStaleTemporaries(path, kGameStart);
    int createError = 0;
    const auto temporary = writeTemporaryFile(path, text, &createError);
    if (!temporary)
        return {createError != 0 ? LevelSaveFault::CannotCreate : LevelSaveFault::CannotWrite, createError, {}};
    if (std::rename(temporary->c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary->c_str());
        return {LevelSaveFault::CannotReplace, error, {}};
    }
    syncFolderOf(path);
    return {LevelSaveFault::None, 0, stampOf(path.string())};
}

} // namespace

LevelSave saveLevelText(const fs::path& path, std::string_view text) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        if (S_ISLNK(info.st_mode)) return {LevelSaveFault::IsLink, 0, {}};
        if (!S_ISREG(info.st_mode)) return {LevelSaveFault::NotRegular, 0, {}};
    }
    return replaceWhole(path, text);
}

bool changedSince(const fs::path& path, const std::optional<FileStamp>& known) {
    const std::optional<FileStamp> now = stampOf(path.string());
    return now && now != known;
}

fs::path keptDraftPathOf(const fs::path& path) {
    fs::path kept = path;
    kept += "~";
    return kept;
}

LevelSave keepDraftText(const fs::path& path, std::string_view text) {
    const fs::path kept = keptDraftPathOf(path);
    struct stat info {};
    if (::lstat(kept.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return {LevelSaveFault::NotRegular, 0, {}};
    return replaceWhole(kept, text);
}

} // namespace velmora
