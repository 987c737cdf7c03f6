#include "player/save_file.h"

#include "levels/builtin/catalogue.h"
#include "player/progress.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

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

// The first line of the file, at most kLineLength characters.
FileHead readFirstLine(const std::filesystem::path& path) {
    FileHead head = readFileHead(path, kLineLength);
    head.text.resize(std::min(head.text.find('\n'), head.text.size()));
    return head;
}

// The level number a save on disk keeps (as progressToKeep() gives it), -1 when it keeps
// none or cannot be read.
int32_t storedLevelOnDisk(const std::filesystem::path& path) {
    const int32_t progressRead = parseProgress(readFirstLine(path).text);
    return progressRead == -1 ? -1 : std::min(progressRead + 1, kLastLevel);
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
    return temporaryPathOf(path);
}

void readSaveFile(const std::filesystem::path& path) {
    const FileHead head = readFirstLine(path);
    saveUnreadable = head.state == FileState::Unreadable;
    const SaveContents contents = parseSaveLine(head.text, settings);
    settings = contents.settings;
    restoreProgress(contents.progress);
}

bool saveWasUnreadable() { return saveUnreadable; }

void resetSaveFileState() { saveUnreadable = false; }

std::optional<std::filesystem::path> writeTemporarySave(const std::filesystem::path& path,
                                                        int32_t highest, int* createError) {
    return writeTemporaryFile(path, formatSaveLine(settings, highest), createError);
}

bool replaceSaveWithTemporary(const std::filesystem::path& temporary,
                              const std::filesystem::path& path) {
    return renameTemporaryOver(temporary, path);
}

bool writeSaveFile(const FolderLock& lock, const std::filesystem::path& path) {
    if (saveUnreadable) return false;
    // Another game may have saved further progress since this one started: keep it.
    const int32_t highest = std::max(progressToKeep(), storedLevelOnDisk(path));
    return putInPlace(lock, path, formatSaveLine(settings, highest), true);
}

bool writeSaveFile(const std::filesystem::path& path) {
    const FolderLock lock(path, kPatienceAtExit);
    return writeSaveFile(lock, path);
}

} // namespace velmora
