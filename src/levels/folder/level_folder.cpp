/*
 * Turns a folder on disk into lists of loose levels and packs, and makes names fit to show.
 * Listing goes by entry names alone; reading a level starts again from its listed form and adds
 * the names, then either the level and its hash or the first problem. The top folder and each pack
 * pass their entries through the same clearing and extension tests. Text bound for the screen
 * becomes the font's bytes, with a visible mark where a character has none.
 */
#include "levels/folder/level_folder.h"

#include "files/windows1252.h"
#include "files/kept_file.h"
#include "levels/format/level_hash.h"
#include "levels/folder/level_source.h"
#include "levels/format/utf8_text.h"

#include <algorithm>
#include <system_error>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The extension must match in case, so A.LVL is passed over. A link to nothing is no directory and
// counts as a level here: reading it later gives the reason it cannot be played.
bool isLevelFile(const fs::directory_entry& entry) {
    std::error_code error;
    return entry.path().extension() == ".lvl" && !entry.is_directory(error);
}

// What an editor's save killed before this game started left beside a level (FILE or its
// FILE~ copy): cleared as it is met, so the folder does not fill with them. Returns whether
// the entry is such a leftover, gone or not (never a level either way).
bool clearedLeftover(const fs::directory_entry& entry) {
    const auto owner = temporaryOwnerOf(entry.path().filename().string());
    if (!owner) return false;
    const fs::path ownerPath(*owner);
    // Leftovers of other files stay where they are, and the entry goes on to the usual tests.
    if (ownerPath.extension() != ".lvl" && ownerPath.extension() != ".lvl~") return false;
    removeStaleTemporary(entry, kGameStart);
    return true;
}

// A folder's entries sorted by name; none when it cannot be listed.
std::vector<fs::directory_entry> sortedEntries(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) entries.push_back(*it);
    // The directory iterator gives no fixed order. Names compare byte by byte, so level-10.lvl
    // comes before level-2.lvl.
    std::sort(entries.begin(), entries.end(), [](const fs::directory_entry& a, const fs::directory_entry& b) {
        return a.path().filename().string() < b.path().filename().string();
    });
    return entries;
}

FolderLevel listedLevel(const fs::path& file) {
    return {file, false, fileNameAsLevelName(file), {}, {}, std::nullopt, std::nullopt, 0};
}

std::vector<FolderLevel> levelsIn(const fs::path& folder) {
    std::vector<FolderLevel> levels;
    for (const fs::directory_entry& entry : sortedEntries(folder))
        if (!clearedLeftover(entry) && isLevelFile(entry)) levels.push_back(listedLevel(entry.path()));
    return levels;
}

// Stands for a character the font has no letter for, so nothing vanishes unseen.
constexpr char kUnshownMark = '?';

} // namespace

LevelFolder listLevelFolder(const fs::path& folder) {
    LevelFolder listing;
    listing.root = folder;
    std::error_code error;
    listing.exists = fs::is_directory(folder, error);
    if (!listing.exists) return listing;
    for (const fs::directory_entry& entry : sortedEntries(folder)) {
        if (clearedLeftover(entry)) continue;
        // Tested before the extension, so a folder named x.lvl becomes a pack and not a level.
        if (entry.is_directory(error)) {
            FolderPack pack{entry.path(), fileNameAsLevelName(entry.path().filename()), levelsIn(entry.path())};
            if (!pack.levels.empty()) listing.packs.push_back(std::move(pack));
        } else if (isLevelFile(entry)) {
            listing.levels.push_back(listedLevel(entry.path()));
        }
    }
    return listing;
}

FolderLevel readFolderLevel(const fs::path& file) {
    FolderLevel listed = listedLevel(file);
    listed.read = true;
    LevelFileReading reading = readLevelFileAt(file);
    listed.name = reading.name;
    listed.nameEn = reading.nameEn;
    if (reading.refusal) {
        listed.problem = FileProblem{0, 0, reading.refusal->english, reading.refusal->french};
    } else if (!reading.faults.empty()) {
        const LevelFault& first = reading.faults.front();
        listed.problem = FileProblem{first.line, first.column, first.sentence, first.french};
    } else if (reading.level) {
        // The hash is taken first, as the next line moves the level's contents away.
        listed.hash = levelContentHash(*reading.level);
        listed.level = std::move(reading.level);
    }
    return listed;
}

LevelFolder readLevelFolder(const fs::path& folder) {
    LevelFolder listing = listLevelFolder(folder);
    // Each entry is replaced where it stands, so the order of the listing holds.
    for (FolderLevel& level : listing.levels) level = readFolderLevel(level.file);
    for (FolderPack& pack : listing.packs)
        for (FolderLevel& level : pack.levels) level = readFolderLevel(level.file);
    return listing;
}

std::string shownName(const FolderLevel& level, Language language) {
    // Without an English name the plain name serves in both languages, and the file name when that
    // is empty too.
    if (language == Language::English && !level.nameEn.empty()) return level.nameEn;
    return level.name.empty() ? level.fileName : level.name;
}

std::string fileNameAsLevelName(const fs::path& file) {
    // Three spaces become three marks, and an empty stem becomes one.
    std::string name = textForFont(file.stem().string());
    // A name of blanks alone would show as an empty line: its blanks are marked too.
    if (name.find_first_not_of(" \xA0\xAD") == std::string::npos)
        name.assign(std::max<std::size_t>(name.size(), 1), kUnshownMark);
    return name;
}

std::string textForFont(std::string_view utf8) {
    std::string shown;
    // Each pass takes the text up to the first bad byte, adds one mark for that byte and goes on
    // after it: a, 0xFF, b shows as a?b. At least one byte goes per pass, so the loop ends.
    while (!utf8.empty()) {
        const DecodedLine decoded = decodeUtf8(utf8, utf8.size());
        for (const char32_t c : decoded.text) {
            const auto byte = c < 0x20 || c == 0x7F ? std::nullopt : windows1252ByteOf(c);
            shown += byte ? *byte : kUnshownMark;
        }
        if (!decoded.faultAt) break;
        shown += kUnshownMark;
        // The good text encoded again tells how many bytes it took; the min keeps the cut within
        // what is left.
        utf8.remove_prefix(std::min(utf8.size(), encodeUtf8(decoded.text).size() + 1));
    }
    return shown;
}

// With level-1.lvl and level-2.lvl~ there, the answer is level-3.lvl: a draft kept without its
// level still holds its number. symlink_status looks at the link itself, so a link to nothing
// counts as taken. Nothing is created, so the name is free only as of this call.
fs::path freshLevelFile(const fs::path& folder) {
    std::error_code error;
    for (int number = 1;; ++number) {
        const fs::path file = folder / ("level-" + std::to_string(number) + ".lvl");
        fs::path kept = file;
        kept += "~";
        if (!fs::exists(fs::symlink_status(file, error)) && !fs::exists(fs::symlink_status(kept, error)))
            return file;
    }
}

} // namespace velmora
