#include "files/file_stamp.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>

namespace velmora {
namespace {

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// File times come from a coarse clock (a few milliseconds a tick): a stamp taken within
// this long of its file's last change may miss a same-size rewrite in that same tick.
constexpr int64_t kFreshNanoseconds = 1'000'000'000;

int64_t nanosecondsOf(const timespec& t) {
    return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

} // namespace

bool FileStamp::fresh() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const int64_t last = std::max(nanosecondsOf(modified), nanosecondsOf(changed));
    return nanosecondsOf(now) - last < kFreshNanoseconds;
}

bool FileStamp::operator==(const FileStamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           sameTime(modified, other.modified) && sameTime(changed, other.changed);
}

namespace {

std::optional<FileStamp> regularStamp(const struct stat& info) {
    if (!S_ISREG(info.st_mode)) return std::nullopt;
    return FileStamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

} // namespace

std::optional<FileStamp> stampOf(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return std::nullopt;
    return regularStamp(info);
}

std::optional<FileStamp> stampOfOpenFile(int fd) {
    struct stat info {};
    if (fstat(fd, &info) != 0) return std::nullopt;
    return regularStamp(info);
}

} // namespace velmora
