#pragma once
// Level files from outside the game: one file, or a folder of `*.lvl` files played as a
// pack in file-name order. Whatever the path holds (a FIFO, a link loop, a huge or binary
// file, a file that vanishes while read) the answer is levels or sentences, at once.
#include "files/file_stamp.h"
#include "levels/format/level_file.h"
#include "levels/format/sentence.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// A level file is a few hundred bytes; anything far larger is refused before it is read.
inline constexpr std::size_t kLargestLevelFile = 64 * 1024;

struct SourcedLevel {
    std::string fileName;  // the path as it was given, or folder/file for a pack
    LevelFile level;
};

struct LevelSource {
    std::vector<SourcedLevel> levels;  // in play order; empty when any fault was found
    std::vector<std::string> faults;   // "FILE:LINE:COLUMN: sentence" or "FILE: sentence"
};

// One file: the level, or why it cannot be played: a refusal of the file itself (missing,
// not a regular file, too large, unreadable) or the reader's faults, in file order.
struct LevelFileReading {
    std::optional<LevelFile> level;
    std::string name;    // the name lines as far as they could be read, even with faults
    std::string nameEn;
    std::optional<Sentence> refusal;
    std::vector<LevelFault> faults;
};
LevelFileReading readLevelFileAt(const std::filesystem::path& path);

// Reads the file or the pack at `path`. Never throws, never blocks on what it opens.
LevelSource readLevelSource(const std::filesystem::path& path);

// The same, for play: only the first file is read now, the pack's other files as play
// reaches them (readPackFile), so a pack of thousands starts at once. `start` holds the
// first level, or the faults that refuse the path (a pack without a .lvl file, a first
// file that cannot be played).
struct PlaySource {
    LevelSource start;
    std::vector<std::filesystem::path> rest;  // the pack's other files, in play order
    std::vector<std::string> restNames;       // each as its faults name it
};
PlaySource startLevelSource(const std::filesystem::path& path);
// One file of a pack: its level, or its faults under `fileName`.
LevelSource readPackFile(const std::filesystem::path& file, const std::string& fileName);

// The text of one level file, faults and all, for the editor: no text and no refusal when
// nothing stands at `path` yet (a new level); a sentence for anything there that is not a
// readable regular file of a level's size.
struct LevelText {
    std::optional<std::string> text;
    std::optional<Sentence> refusal;
    std::optional<FileStamp> stamp;  // the file read, for the editor to see a later write
};
LevelText readLevelText(const std::filesystem::path& path);

} // namespace velmora
