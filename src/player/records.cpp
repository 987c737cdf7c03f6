#include "player/records.h"

#include "files/kept_file.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace velmora {
namespace {

constexpr std::string_view kVersionWord = "velmora-records";
constexpr int32_t kVersion = 1;
constexpr std::string_view kLevelWord = "level";
constexpr std::string_view kMetWord = "met";
constexpr std::string_view kCustomWord = "custom";
constexpr std::size_t kHashDigits = 16;
// Far more than any player's records need (a custom line is 27 bytes: some 600,000
// levels). A larger file is damage or not ours: it is read this far and never rewritten,
// as a rewrite would drop what lies past the bound.
constexpr std::size_t kReadLimit = 16 * 1024 * 1024;
// Some editors put these around text: a byte-order mark first, a carriage return before
// each line break.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kCarriageReturn = '\r';
// No level takes anywhere near this many moves; a larger count is damage.
constexpr int32_t kMostMoves = 999999;

Records records;
bool mayWrite = true;
bool unreadable = false;  // the file at start-up could not be read: it is never replaced
bool tooLarge = false;    // the file at start-up went on past kReadLimit: never replaced either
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

// Each reader of a line returns whether it understood all of it; a line it did not is kept
// as it stands, as a later game's line may look damaged to this one.
bool readLevelLine(std::string_view rest, Records& into) {
    const auto level = numberOf(nextWord(rest));
    const auto moves = numberOf(nextWord(rest));
    if (!level || !moves || !nextWord(rest).empty()) return false;
    if (*level >= kLevelCount || *moves > kMostMoves) return false;
    auto& kept = into.fewestMoves[static_cast<std::size_t>(*level)];
    if (!kept || *moves < *kept) kept = *moves;
    return true;
}

std::optional<uint64_t> hashOf(std::string_view word) {
    uint64_t value = 0;
    if (word.size() != kHashDigits) return std::nullopt;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::string hashText(uint64_t hash) {
    std::string text(kHashDigits, '0');
    for (std::size_t i = kHashDigits; i-- > 0; hash >>= 4) text[i] = "0123456789abcdef"[hash & 0xFu];
    return text;
}

void keepFewer(std::map<uint64_t, int32_t>& kept, uint64_t hash, int32_t moves) {
    const auto [at, added] = kept.emplace(hash, moves);
    if (!added && moves < at->second) at->second = moves;
}

bool readCustomLine(std::string_view rest, Records& into) {
    const auto hash = hashOf(nextWord(rest));
    const auto moves = numberOf(nextWord(rest));
    if (!hash || !moves || !nextWord(rest).empty() || *moves > kMostMoves) return false;
    keepFewer(into.customFewestMoves, *hash, *moves);
    return true;
}

bool readMetLine(std::string_view rest, Records& into) {
    bool understood = true;
    for (std::string_view word = nextWord(rest); !word.empty(); word = nextWord(rest)) {
        const auto kind = std::find_if(tile::kKindRows.begin(), tile::kKindRows.end(),
                                       [&](const tile::KindRow& row) { return row.word == word; });
        if (kind != tile::kKindRows.end()) into.met.set(indexOf(kind->kind));
        understood = understood && kind != tile::kKindRows.end();
    }
    return understood;
}

// Another game in the same folder may have kept records meanwhile: each level keeps the
// fewer moves, and the kinds met are those either game met.
void mergeInto(Records& into, const Records& other) {
    for (std::size_t level = 0; level < into.fewestMoves.size(); ++level) {
        const auto& theirs = other.fewestMoves[level];
        auto& ours = into.fewestMoves[level];
        if (theirs && (!ours || *theirs < *ours)) ours = theirs;
    }
    into.met |= other.met;
    for (const auto& [hash, moves] : other.customFewestMoves) keepFewer(into.customFewestMoves, hash, moves);
}

} // namespace

RecordsText parseRecords(std::string_view text) {
    RecordsText read;
    bool first = true;
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    // Only lines ended by a line break count: a line cut off by a crash or a full disk
    // could otherwise pass for a smaller number.
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (!line.empty() && line.back() == kCarriageReturn) line.remove_suffix(1);
        if (first) {
            first = false;
            const auto version = versionOf(line);
            if (!version || *version != kVersion) {
                read.fromNewerVersion = version && *version > kVersion;
                return read;
            }
            continue;
        }
        const std::string_view whole = line;
        const std::string_view word = nextWord(line);
        bool understood = word.empty();
        if (word == kLevelWord) understood = readLevelLine(line, read.records);
        else if (word == kMetWord) understood = readMetLine(line, read.records);
        else if (word == kCustomWord) understood = readCustomLine(line, read.records);
        if (!understood) read.otherLines.emplace_back(whole);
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
    for (const auto& [hash, moves] : kept.customFewestMoves)
        text += std::string(kCustomWord) + ' ' + hashText(hash) + ' ' + std::to_string(moves) + '\n';
    return text;
}

const Records& currentRecords() { return records; }

void readRecordsFile(const std::filesystem::path& path) {
    const FileHead head = readFileHead(path, kReadLimit);
    const RecordsText read = parseRecords(head.text);
    records = read.records;
    unreadable = head.state == FileState::Unreadable;
    tooLarge = !head.whole;
    mayWrite = !read.fromNewerVersion && !unreadable && !tooLarge;
    onDisk = true;
}

bool recordsWereUnreadable() { return unreadable; }

bool recordsWereTooLarge() { return tooLarge; }

bool noteLevelFinished(int level, int32_t moves) {
    if (moves < 0 || moves > kMostMoves) return false;
    if (isCustomLevel(level)) {
        const auto before = records.customFewestMoves.find(customLevelHash(level));
        if (before != records.customFewestMoves.end() && before->second <= moves) return false;
        records.customFewestMoves[customLevelHash(level)] = moves;
        onDisk = false;
        return true;
    }
    if (level < 0 || level >= kLevelCount) return false;
    auto& kept = records.fewestMoves[static_cast<std::size_t>(level)];
    if (kept && *kept <= moves) return false;
    kept = moves;
    onDisk = false;
    return true;
}

std::optional<int32_t> fewestMovesFor(int level) {
    if (isCustomLevel(level)) {
        const auto kept = records.customFewestMoves.find(customLevelHash(level));
        return kept == records.customFewestMoves.end() ? std::nullopt : std::optional<int32_t>(kept->second);
    }
    if (level < 0 || level >= kLevelCount) return std::nullopt;
    return records.fewestMoves[static_cast<std::size_t>(level)];
}

bool recordLevelFinished(int level, int32_t moves, const std::filesystem::path& path) {
    if (!isCustomLevel(level) && (level < 0 || level >= kLevelCount || moves < 0)) return false;
    noteLevelFinished(level, moves);
    return saveRecordsIfChanged(path);
}

void recordKindsMet(TileKindSet kinds) {
    if ((kinds & ~records.met).none()) return;
    records.met |= kinds;
    onDisk = false;
}

bool recordsChanged() { return !onDisk; }

bool saveRecordsIfChanged(const FolderLock& lock, const std::filesystem::path& path) {
    if (onDisk) return true;
    if (!mayWrite) return false;
    // Merged with the file as it is now, under the lock: read once more, and left alone
    // when it cannot be read or a newer game has written it meanwhile.
    const FileHead head = readFileHead(path, kReadLimit);
    if (head.state == FileState::Unreadable || !head.whole) return false;
    const RecordsText stored = parseRecords(head.text);
    if (stored.fromNewerVersion) return false;
    mergeInto(records, stored.records);
    std::string text = formatRecords(records);
    // Lines of a kind this game does not know (a later one's) stay as they were.
    for (const std::string& line : stored.otherLines) text += line + '\n';
    onDisk = putInPlace(lock, path, text, true);
    return onDisk;
}

bool saveRecordsIfChanged(const std::filesystem::path& path) {
    const FolderLock lock(path, kPatienceAtExit);
    return saveRecordsIfChanged(lock, path);
}

void forgetRecords() {
    records = {};
    mayWrite = true;
    unreadable = false;
    tooLarge = false;
    onDisk = true;
}

} // namespace velmora
