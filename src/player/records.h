#pragma once
// The player's records, kept in their own file beside the save (which keeps its one-line
// form): for each level finished, the fewest counted moves it took, and the kinds of tile
// the player has already met. Plain text, a version line first:
//
//   velmora-records 1
//   level 0 11
//   level 5 28
//   met floor multi ice
//   custom 9f3c2a7b1e0d4c55 23
//
// A `custom` line keeps the fewest moves of a level from a file, under the hash of its
// content (levelContentHash, in hex); a game from before them keeps such lines unread.
// Each line stands on its own: a damaged line or a line cut off before its line break is
// skipped and the rest still counts. The whole file is read up to 16 MiB; a larger one
// gives the records at its start and is never replaced, like an unreadable one. A
// byte-order mark and carriage returns before the line breaks are read past. A file without the version
// line reads as no records; a file from a newer version too, and it is never overwritten,
// so going back to an older game loses nothing; a line this game does not understand (of
// a kind it does not know, damaged, or naming a tile kind or level it does not know) is
// kept as it stands. A file that cannot be read is never replaced either. Every write
// merges with the file on disk under the folder lock, so two games in one folder keep
// each other's records. Main thread only.
#include "files/ressource_paths.h"
#include "core/tiles/tile_kinds.h"
#include "levels/builtin/catalogue.h"
#include "files/kept_file.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline const std::filesystem::path kRecordsPath = ressource::kRecords;

struct Records {
    std::array<std::optional<int32_t>, kLevelCount> fewestMoves;  // set once finished
    TileKindSet met;
    std::map<uint64_t, int32_t> customFewestMoves;  // by content hash, once finished
    bool operator==(const Records&) const = default;
};

struct RecordsText {
    Records records;
    bool fromNewerVersion = false;  // read as no records; must not be overwritten
    std::vector<std::string> otherLines;  // whole lines this game did not understand, kept
};

RecordsText parseRecords(std::string_view text);
std::string formatRecords(const Records& records);

// The records read at start-up, with what was played since.
const Records& currentRecords();

// Start-up: reads the file; missing, unreadable or not a regular file reads as none.
void readRecordsFile(const std::filesystem::path& path = kRecordsPath);
// Whether the file read at start-up existed but could not be read: it is left as it is.
bool recordsWereUnreadable();
// Whether it went on past the 16 MiB the game reads: it is left as it is too.
bool recordsWereTooLarge();

// A level finished in `moves` counted moves (a built-in index, or a custom level's,
// kept under its content hash): kept in memory when it is the level's first
// finish or its best. Returns whether it was kept.
bool noteLevelFinished(int level, int32_t moves);
// The same, then written at once (saveRecordsIfChanged), so a crash right after loses
// nothing. Returns whether the records on disk hold it.
bool recordLevelFinished(int level, int32_t moves,
                         const std::filesystem::path& path = kRecordsPath);

// The fewest moves kept for a level, built-in or custom; none before its first finish.
std::optional<int32_t> fewestMovesFor(int level);

// Kinds of tile met from now on. Kept in memory only: a level start must not wait for the
// disk, and losing them to a crash only shows a note once more. They reach the file with
// the next finished level or with saveRecordsIfChanged.
void recordKindsMet(TileKindSet kinds);

// Whether something is not on disk yet.
bool recordsChanged();

// Writes the records, merged with the file on disk, when something is not on disk yet,
// with `lock` taken (held, or knowingly not held at a close). Where the folder refuses a
// new file but the records file is writable, it is rewritten in place. Returns whether
// the records on disk are up to date.
bool saveRecordsIfChanged(const FolderLock& lock, const std::filesystem::path& path = kRecordsPath);
// The same under a lock of its own, waited for as long as a close waits.
bool saveRecordsIfChanged(const std::filesystem::path& path = kRecordsPath);

// Back to no records (tests).
void forgetRecords();

} // namespace velmora
