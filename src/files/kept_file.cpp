#include "files/kept_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

constexpr std::chrono::milliseconds kLockPoll{10};

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

// Writes all of `contents` at the start of the open file `fd` and forces it to the disk.
bool writeAllDurably(int fd, std::string_view contents) {
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t count = ::pwrite(fd, contents.data() + done, contents.size() - done,
                                       static_cast<off_t>(done));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        done += static_cast<std::size_t>(count);
    }
    return ::fsync(fd) == 0;
}

// The one name games before unique temporaries wrote beside the save and the records.
bool isFixedTemporaryOf(const std::string& name, const std::filesystem::path& path) {
    return name == temporaryPathOf(path).filename().string();
}

// The folder refuses a new file but the file itself may be writable: write it where it
// is. The new contents go over the old ones first, padded with line breaks to the old
// length, and the file is cut to its length after: a crash in between leaves the new
// contents followed by empty lines, never by the tail of an old line.
bool overwriteInPlace(const std::filesystem::path& path, std::string_view contents) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool written = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (written) {
        std::string padded(contents);
        if (static_cast<off_t>(padded.size()) < info.st_size)
            padded.resize(static_cast<std::size_t>(info.st_size), '\n');
        written = writeAllDurably(fd, padded) &&
                  ::ftruncate(fd, static_cast<off_t>(contents.size())) == 0 && ::fsync(fd) == 0;
    }
    return ::close(fd) == 0 && written;
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& file, std::chrono::milliseconds patience)
    : fd_(::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (true) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) return;
        std::this_thread::sleep_for(kLockPoll);
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

FileHead readFileHead(const std::filesystem::path& path, std::size_t limit) {
    const OpenedFile opened = openRegularFile(path);
    FileHead head{opened.state, {}};
    if (opened.state != FileState::Regular) return head;
    // Room for what the file holds now, within the limit: the limit itself is far above
    // what a player's files hold, and need not be allocated at every read.
    struct stat info {};
    const std::size_t expected = ::fstat(opened.fd, &info) == 0 && info.st_size > 0
                                     ? static_cast<std::size_t>(info.st_size)
                                     : 0;
    constexpr std::size_t kGrowth = 64 * 1024;
    std::size_t done = 0;
    while (done < limit) {
        if (done == head.text.size())
            head.text.resize(std::min(limit, std::max(done + kGrowth, expected)));
        const ssize_t count = ::read(opened.fd, head.text.data() + done, head.text.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) head.state = FileState::Unreadable;
        if (count <= 0) break;
        done += static_cast<std::size_t>(count);
    }
    // One byte more tells a file of exactly `limit` bytes from a longer one.
    char beyond = 0;
    while (head.state == FileState::Regular && done == limit) {
        const ssize_t count = ::read(opened.fd, &beyond, 1);
        if (count < 0 && errno == EINTR) continue;
        head.whole = count == 0;
        break;
    }
    ::close(opened.fd);
    head.text.resize(head.state == FileState::Regular ? done : 0);
    return head;
}

const std::chrono::system_clock::time_point kGameStart = std::chrono::system_clock::now();

std::optional<std::string> temporaryOwnerOf(std::string_view name) {
    constexpr std::string_view kMark = ".tmp";
    constexpr std::size_t kUnique = 6;  // mkstemp's XXXXXX: letters and digits
    if (name.size() <= kMark.size() + kUnique) return std::nullopt;
    const std::string_view unique = name.substr(name.size() - kUnique);
    const bool alphanumeric = std::all_of(unique.begin(), unique.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
    name.remove_suffix(kUnique);
    if (!alphanumeric || name.substr(name.size() - kMark.size()) != kMark) return std::nullopt;
    name.remove_suffix(kMark.size());
    return std::string(name);
}

bool removeStaleTemporary(const std::filesystem::directory_entry& entry,
                          std::optional<std::chrono::system_clock::time_point> changedBefore) {
    std::error_code error;
    const auto status = entry.symlink_status(error);
    if (error || status.type() == std::filesystem::file_type::directory) return false;
    // A link's own age is what counts; unlinking never follows it.
    if (changedBefore) {
        struct stat info {};
        if (::lstat(entry.path().c_str(), &info) != 0) return false;
        const std::chrono::system_clock::time_point changed(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec)));
        // File stamps come from the kernel's coarse clock, a few milliseconds behind the
        // one read at start: a file written just after the start could look older. A margin
        // keeps every file that may be that recent.
        constexpr std::chrono::seconds kStampSlack{2};
        if (changed >= *changedBefore - kStampSlack) return false;
    }
    return ::unlink(entry.path().c_str()) == 0;
}

void removeStaleTemporaries(const std::filesystem::path& path,
                            std::optional<std::chrono::system_clock::time_point> changedBefore) {
    const std::string fileName = path.filename().string();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folderOf(path), error)) {
        const std::string name = entry.path().filename().string();
        const bool ours = temporaryOwnerOf(name) == fileName || (!changedBefore && isFixedTemporaryOf(name, path));
        if (ours) removeStaleTemporary(entry, changedBefore);
    }
}

std::filesystem::path temporaryPathOf(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

std::optional<std::filesystem::path> writeTemporaryFile(const std::filesystem::path& path,
                                                        std::string_view contents,
                                                        int* createError) {
    std::string name = temporaryPathOf(path).string() + "XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (createError) *createError = fd < 0 ? errno : 0;
    if (fd < 0) return std::nullopt;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool written = ::fchmod(fd, 0666 & ~mask) == 0 && writeAllDurably(fd, contents);
    written = ::close(fd) == 0 && written;
    if (written) return std::filesystem::path(name);
    ::unlink(name.c_str());
    return std::nullopt;
}

bool renameTemporaryOver(const std::filesystem::path& temporary, const std::filesystem::path& path) {
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool putInPlace(const FolderLock& lock, const std::filesystem::path& path,
                std::string_view contents, bool inPlace) {
    if (lock.folderFd() < 0) return false;
    // Another game's write may be under way when the lock is not held: leave its files.
    if (lock.held()) removeStaleTemporaries(path);
    int createError = 0;
    const auto temporary = writeTemporaryFile(path, contents, &createError);
    if (!temporary) {
        const bool refused = createError == EACCES || createError == EPERM;
        return inPlace && refused && overwriteInPlace(path, contents);
    }
    if (!renameTemporaryOver(*temporary, path)) return false;
    // The rename is durable only once the folder holding it reaches the disk too.
    ::fsync(lock.folderFd());
    return true;
}

} // namespace velmora
