/*
 * Identifies a file's state by its identity, size and times, so a change shows without opening the
 * file.
 */
#include "render/file_stamp.h"

#include <sys/stat.h>

namespace velmora {
namespace {

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

bool FileStamp::operator==(const FileStamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           sameTime(modified, other.modified) && sameTime(changed, other.changed);
}

std::optional<FileStamp> stampOf(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file gets its target's stamp.
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return FileStamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

} // namespace velmora
