#include "levels/records.h"

#include "levels/save_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

constexpr std::string_view kVersionWord = "velmora-records";
constexpr int32_t kVersion = 1;
constexpr std::string_view kLevelWord = "level";
constexpr std::string_view kMetWord = "met";
// Far more than thirty levels and eleven kinds ever need; a larger file is read this far.
constexpr std::size_t kReadLimit = 64 * 1024;
// No level takes anywhere near this many moves; a larger count is damage.
constexpr int32_t kMostMoves = 999999;

Records records;
bool mayWrite = true;
bool onDisk = true;  // false while a change is not in the file (a failed write, new kinds)

// Splits off the next word (runs of spaces separate words).
std::string_view nextWord(std::string_view& line) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    line.remove_prefix(start);
    const std::size_t end = std::min(line.find(' '), line.size());
    const std::string_view word = line.substr(0, end);
    line.remove_prefix(end);
    return word;
}

// A plain decimal number, digits only, that fits.
std::optional<int32_t> numberOf(std::string_view word) {
    int32_t value = 0;
    if (word.empty() || word.size() > 9) return std::nullopt;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || word.front() == '-')
        return std::nullopt;
    return value;
}

std::optional<int32_t> versionOf(std::string_view line) {
    if (nextWord(line) != kVersionWord) return std::nullopt;
    const auto version = numberOf(nextWord(line));
    if (!nextWord(line).empty()) return std::nullopt;
    return version;
}

void readLevelLine(std::string_view rest, Records& into) {
    const auto level = numberOf(nextWord(rest));
    const auto moves = numberOf(nextWord(rest));
    if (!level || !moves || !nextWord(rest).empty()) return;
    if (*level >= kLevelCount || *moves > kMostMoves) return;
    auto& kept = into.fewestMoves[static_cast<std::size_t>(*level)];
    if (!kept || *moves < *kept) kept = *moves;
}

void readMetLine(std::string_view rest, Records& into) {
    for (std::string_view word = nextWord(rest); !word.empty(); word = nextWord(rest)) {
        for (const tile::KindRow& kind : tile::kKindRows) {
            if (kind.word == word) into.met.set(indexOf(kind.kind));
        }
    }
}

std::string readUpToLimit(const std::filesystem::path& path) {
    // Not blocking, so a FIFO put in the file's place cannot hold the start-up; only a
    // regular file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    std::string text;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        text.resize(kReadLimit);
        std::size_t done = 0;
        while (done < kReadLimit) {
            const ssize_t count = ::read(fd, text.data() + done, kReadLimit - done);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) break;
            done += static_cast<std::size_t>(count);
        }
        text.resize(done);
    }
    ::close(fd);
    return text;
}

bool writeRecords(const std::filesystem::path& path) {
    onDisk = mayWrite && replaceFileDurably(path, formatRecords(records));
    return onDisk;
}

} // namespace

RecordsText parseRecords(std::string_view text) {
    RecordsText read;
    bool first = true;
    // Only lines ended by a line break count: a line cut off by a crash or a full disk
    // could otherwise pass for a smaller number.
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (first) {
            first = false;
            const auto version = versionOf(line);
            if (!version || *version != kVersion) {
                read.fromNewerVersion = version && *version > kVersion;
                return read;
            }
            continue;
        }
        const std::string_view word = nextWord(line);
        if (word == kLevelWord) readLevelLine(line, read.records);
        else if (word == kMetWord) readMetLine(line, read.records);
    }
    return read;
}

std::string formatRecords(const Records& kept) {
    std::string text = std::string(kVersionWord) + ' ' + std::to_string(kVersion) + '\n';
    for (std::size_t level = 0; level < kept.fewestMoves.size(); ++level) {
        if (kept.fewestMoves[level])
            text += std::string(kLevelWord) + ' ' + std::to_string(level) + ' ' +
                    std::to_string(*kept.fewestMoves[level]) + '\n';
    }
    if (kept.met.any()) {
        text += kMetWord;
        for (const tile::KindRow& kind : tile::kKindRows) {
            if (kept.met.test(indexOf(kind.kind))) text += ' ' + std::string(kind.word);
        }
        text += '\n';
    }
    return text;
}

const Records& currentRecords() { return records; }

void readRecordsFile(const std::filesystem::path& path) {
    const RecordsText read = parseRecords(readUpToLimit(path));
    records = read.records;
    mayWrite = !read.fromNewerVersion;
    onDisk = true;
}

bool recordLevelFinished(int level, int32_t moves, const std::filesystem::path& path) {
    if (level < 0 || level >= kLevelCount || moves < 0) return false;
    auto& kept = records.fewestMoves[static_cast<std::size_t>(level)];
    if (kept && *kept <= moves) return onDisk || writeRecords(path);
    kept = moves;
    return writeRecords(path);
}

void recordKindsMet(TileKindSet kinds) {
    if ((kinds & ~records.met).none()) return;
    records.met |= kinds;
    onDisk = false;
}

bool saveRecordsIfChanged(const std::filesystem::path& path) {
    return onDisk || writeRecords(path);
}

void forgetRecords() {
    records = {};
    mayWrite = true;
    onDisk = true;
}

} // namespace velmora
