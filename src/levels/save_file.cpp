#include "levels/save_file.h"

#include "levels/catalogue.h"
#include "levels/progress.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <optional>
#include <utility>

#include <fcntl.h>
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

// Writes all of `contents` to a new file and forces it to the disk, so that the rename
// that follows never puts a half-written or unwritten file in place of the old save.
bool writeDurably(const std::filesystem::path& file, std::string_view contents) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool written = true;
    std::size_t done = 0;
    while (written && done < contents.size()) {
        const ssize_t count = ::write(fd, contents.data() + done, contents.size() - done);
        if (count < 0 && errno == EINTR) continue;
        written = count > 0;
        if (written) done += static_cast<std::size_t>(count);
    }
    written = written && ::fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

// The rename is durable only once the folder holding it reaches the disk too.
void syncFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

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
    std::ifstream file(path, std::ios::binary);
    std::string line;
    char c = '\0';
    while (line.size() < kLineLength && file.get(c) && c != '\n') line += c;
    const SaveContents contents = parseSaveLine(line, settings);
    settings = contents.settings;
    restoreProgress(contents.progress);
}

namespace {

bool writeTemporaryFile(const std::filesystem::path& path, std::string_view contents) {
    const std::filesystem::path temporary = temporarySavePath(path);
    if (writeDurably(temporary, contents)) return true;
    ::unlink(temporary.c_str());
    return false;
}

} // namespace

bool writeTemporarySave(const std::filesystem::path& path) {
    return writeTemporaryFile(path, formatSaveLine(settings, progressToStore()));
}

bool replaceSaveWithTemporary(const std::filesystem::path& path) {
    const std::filesystem::path temporary = temporarySavePath(path);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

bool replaceFileDurably(const std::filesystem::path& path, std::string_view contents) {
    return writeTemporaryFile(path, contents) && replaceSaveWithTemporary(path);
}

bool writeSaveFile(const std::filesystem::path& path) {
    return replaceFileDurably(path, formatSaveLine(settings, progressToStore()));
}

} // namespace velmora
