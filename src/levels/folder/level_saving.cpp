#include "levels/folder/level_saving.h"

#include "files/kept_file.h"
#include "files/windows1252.h"

#include <cerrno>
#include <cstdio>
#include <string>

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

// Puts the complete temporary file at `target` only when nothing stands there: EEXIST
// otherwise. A file system without the no-replace rename takes a hard link instead.
int placeWithoutReplacing(const fs::path& temporary, const fs::path& target) {
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (::link(temporary.c_str(), target.c_str()) != 0) return errno;
    ::unlink(temporary.c_str());
    return 0;
}

// A UTF-8 sequence is never cut in two.
std::string cutAtCharacter(std::string text, std::size_t most) {
    if (text.size() <= most) return text;
    std::size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

} // namespace

std::string fileStemFor(const LevelFile& level) {
    constexpr std::size_t kLongestStem = 60;
    std::string stem;
    for (const char byte : windows1252ToUtf8(level.name)) {
        const auto c = static_cast<unsigned char>(byte);
        const bool unfit = c < 0x20 || c == 0x7F || byte == '/' || (stem.empty() && byte == '.');
        stem += unfit ? '-' : byte;
    }
    stem = cutAtCharacter(stem, kLongestStem);
    return stem.empty() ? "level" : stem;
}

NewLevelSave saveNewLevelText(const fs::path& folder, const std::string& stem, std::string_view text) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const fs::path first = folder / (stem + ".lvl");
    removeStaleTemporaries(first, kGameStart);
    int createError = 0;
    const auto temporary = writeTemporaryFile(first, text, &createError);
    if (!temporary)
        return {{createError != 0 ? LevelSaveFault::CannotCreate : LevelSaveFault::CannotWrite, createError, {}}, first};
    for (int number = 1;; ++number) {
        const fs::path target = number == 1 ? first : folder / (stem + "-" + std::to_string(number) + ".lvl");
        const int error = placeWithoutReplacing(*temporary, target);
        if (error == 0) {
            syncFolderOf(target);
            return {{LevelSaveFault::None, 0, stampOf(target.string())}, target};
        }
        // A folder full of names taken is given up on long before the numbers run out.
        if (error != EEXIST || number == 10000) {
            ::unlink(temporary->c_str());
            return {{LevelSaveFault::CannotReplace, error, {}}, target};
        }
    }
}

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
