#include "levels/save_file.h"

#include "core/regular_file.h"
#include "levels/catalogue.h"
#include "levels/progress.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

// Only positions 0..6 mean anything; reading stops there whatever the file holds.
constexpr std::size_t kLineLength = 7;
constexpr std::size_t kProgressAt = 4;

constexpr std::array kColourCodes{std::pair{'N', false}, std::pair{'A', true}};
constexpr std::array kLayoutCodes{std::pair{'A', KeyboardLayout::Azerty},
                                  std::pair{'Q', KeyboardLayout::Qwerty}};
constexpr std::array kLanguageCodes{std::pair{'F', Language::French},
                                    std::pair{'E', Language::English}};
constexpr int32_t kLowestStep = 1;
constexpr int32_t kHighestStep = 5;

template <typename Value, std::size_t N>
std::optional<Value> lookUp(const std::array<std::pair<char, Value>, N>& codes, char code) {
    for (const auto& [letter, value] : codes) {
        if (letter == code) return value;
    }
    return std::nullopt;
}

template <typename Value, std::size_t N>
char codeOf(const std::array<std::pair<char, Value>, N>& codes, Value value) {
    for (const auto& [letter, known] : codes) {
        if (known == value) return letter;
    }
    return codes.front().first;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Three digits N give progress N - 1. Anything else (a sign, a letter, a byte the writer
// never puts there, a line too short) means no progress: only "00-1" is written that way,
// and it means none. Numbers above 30, which the writer never stores, count as 30, so a
// damaged file keeps the player's levels without ever naming an index past 29.
int32_t parseProgress(std::string_view line) {
    if (line.size() < kProgressAt + 3) return -1;
    const std::string_view digits = line.substr(kProgressAt, 3);
    if (!std::all_of(digits.begin(), digits.end(), isDigit)) return -1;
    const int32_t number = 100 * (digits[0] - '0') + 10 * (digits[1] - '0') + (digits[2] - '0');
    return std::min(number, kLevelCount) - 1;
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

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

// The rename is durable only once the folder holding it reaches the disk too.
void syncFolder(int folderFd) { ::fsync(folderFd); }

// Another game may close in the same folder at the same time: every write takes this lock
// on the folder itself, which is never replaced (unlike the save) and needs no file of its
// own (so it works in a folder where nothing can be created).
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& file)
        : fd_(::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ >= 0) {
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {}
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

// What a killed write left beside the save ("save.sav.tmp" and its unique-named kin).
// Only called under the folder lock, when no other game is writing one. Unlinking never
// follows a link; a directory at that name is none of ours and stays.
void removeStaleTemporaries(const std::filesystem::path& path) {
    const std::string prefix = temporarySavePath(path).filename().string();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folderOf(path), error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        if (entry.symlink_status(error).type() == std::filesystem::file_type::directory) continue;
        ::unlink(entry.path().c_str());
    }
}

// The first line of the open file, at most kLineLength characters. False on a read error.
bool readLine(int fd, std::string& line) {
    char c = '\0';
    while (line.size() < kLineLength) {
        const ssize_t count = ::read(fd, &c, 1);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0 || c == '\n') break;
        line += c;
    }
    return true;
}

// The level number a save on disk keeps (as progressToStore() gives it), -1 when it keeps
// none or cannot be read.
int32_t storedLevelOnDisk(const std::filesystem::path& path) {
    const OpenedFile opened = openRegularFile(path);
    if (opened.state != FileState::Regular) return -1;
    std::string line;
    const bool read = readLine(opened.fd, line);
    ::close(opened.fd);
    const int32_t progressRead = read ? parseProgress(line) : -1;
    return progressRead == -1 ? -1 : std::min(progressRead + 1, kLastLevel);
}

// The folder refuses a new file but the save itself may be writable: write it where it
// is. The new line goes over the old one first and the file is cut to its length after,
// so a crash in between leaves the new line followed by old bytes nobody reads.
bool overwriteInPlace(const std::filesystem::path& path, std::string_view line) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool written = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                   writeAllDurably(fd, line) &&
                   ::ftruncate(fd, static_cast<off_t>(line.size())) == 0 && ::fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

bool saveUnreadable = false;

} // namespace

SaveContents parseSaveLine(std::string_view line, const Settings& before) {
    SaveContents contents{before, parseProgress(line)};
    Settings& read = contents.settings;
    auto at = [&](std::size_t position) { return position < line.size() ? line[position] : '\0'; };
    if (auto colours = lookUp(kColourCodes, at(0))) read.alternativeColours = *colours;
    if (auto layout = lookUp(kLayoutCodes, at(1))) read.keyboardLayout = *layout;
    if (auto language = lookUp(kLanguageCodes, at(2))) read.language = *language;
    const char step = at(3);
    if (step >= '0' + kLowestStep && step <= '0' + kHighestStep) read.resolutionStep = step - '0';
    return contents;
}

std::string formatSaveLine(const Settings& kept, int32_t highest) {
    std::string line;
    line += codeOf(kColourCodes, kept.alternativeColours);
    line += codeOf(kLayoutCodes, kept.keyboardLayout);
    line += codeOf(kLanguageCodes, kept.language);
    line += std::to_string(std::clamp(kept.resolutionStep, kLowestStep, kHighestStep));
    // Zero-padded to three characters; -1 keeps its sign and reads "00-1".
    if (highest < 10) line += '0';
    if (highest < 100) line += '0';
    line += std::to_string(highest);
    return line;
}

std::filesystem::path temporarySavePath(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

void readSaveFile(const std::filesystem::path& path) {
    const OpenedFile opened = openRegularFile(path);
    std::string line;
    saveUnreadable = opened.state == FileState::Unreadable;
    if (opened.state == FileState::Regular) {
        saveUnreadable = !readLine(opened.fd, line);
        ::close(opened.fd);
        if (saveUnreadable) line.clear();
    }
    const SaveContents contents = parseSaveLine(line, settings);
    settings = contents.settings;
    restoreProgress(contents.progress);
}

bool saveWasUnreadable() { return saveUnreadable; }

void resetSaveFileState() { saveUnreadable = false; }

namespace {

// A unique new file beside `path` holding `contents`, created by this call: never a link or
// a file someone put there.
std::optional<std::filesystem::path> writeTemporaryFile(const std::filesystem::path& path,
                                                        std::string_view contents,
                                                        int* createError) {
    std::string name = temporarySavePath(path).string() + "XXXXXX";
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

// The new file in place of the old one, under `lock`. Where the folder refuses a new file,
// `inPlace` says whether the file may be rewritten where it is instead.
bool replaceUnderLock(const FolderLock& lock, const std::filesystem::path& path,
                      std::string_view contents, bool inPlace) {
    if (lock.fd() < 0) return false;
    removeStaleTemporaries(path);
    int createError = 0;
    const auto temporary = writeTemporaryFile(path, contents, &createError);
    if (!temporary) {
        const bool refused = createError == EACCES || createError == EPERM;
        return inPlace && refused && overwriteInPlace(path, contents);
    }
    if (!replaceSaveWithTemporary(*temporary, path)) return false;
    syncFolder(lock.fd());
    return true;
}

} // namespace

std::optional<std::filesystem::path> writeTemporarySave(const std::filesystem::path& path,
                                                        int32_t highest, int* createError) {
    return writeTemporaryFile(path, formatSaveLine(settings, highest), createError);
}

bool replaceSaveWithTemporary(const std::filesystem::path& temporary,
                              const std::filesystem::path& path) {
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool replaceFileDurably(const std::filesystem::path& path, std::string_view contents) {
    const FolderLock lock(path);
    return replaceUnderLock(lock, path, contents, false);
}

bool writeSaveFile(const std::filesystem::path& path) {
    if (saveUnreadable) return false;
    const FolderLock lock(path);
    // Another game may have saved further progress since this one started: keep it.
    const int32_t highest = std::max(progressToStore(), storedLevelOnDisk(path));
    return replaceUnderLock(lock, path, formatSaveLine(settings, highest), true);
}

} // namespace velmora
