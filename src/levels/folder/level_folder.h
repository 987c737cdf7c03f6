#pragma once
// The player's level folder, Ressources/levels beside the save: each `*.lvl` file directly
// in it is a level of its own, each sub-folder holding `*.lvl` files a pack of them, in
// file-name order. Listed first (names only), then each file read through the same reader
// as --play, so a file that cannot be played says why here too. Nothing is written here;
// the only change is the removal of temporaries an editor's save left when it was killed.
#include "levels/format/level_file.h"
#include "levels/language.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline const std::filesystem::path kLevelFolder = "Ressources/levels";

// Why a file cannot be played: the first fault the reader found (line and column 0 for a
// refusal of the file itself: not a regular file, too large, unreadable).
struct FileProblem {
    int line = 0;
    int column = 0;
    std::string sentence;  // English
    std::string french;    // the same under the French interface
    bool operator==(const FileProblem&) const = default;
    const std::string& in(Language language) const { return language == Language::English ? sentence : french; }
};

struct FolderLevel {
    std::filesystem::path file;
    bool read = false;                // false: listed, its file not read yet
    std::string fileName;             // the file's name without .lvl, as the font shows it
    std::string name;                 // its name lines, when they could be read, even
    std::string nameEn;               // from a file that cannot be played
    std::optional<LevelFile> level;   // set when it can be played
    std::optional<FileProblem> problem;  // set when it cannot
    uint64_t hash = 0;                // levelContentHash, the key of its record
};

struct FolderPack {
    std::filesystem::path folder;
    std::string name;  // the folder's name, as the font shows it
    std::vector<FolderLevel> levels;
};

struct LevelFolder {
    std::filesystem::path root;       // the folder read
    bool exists = false;              // a folder stands there at all
    std::vector<FolderLevel> levels;  // loose levels
    std::vector<FolderPack> packs;    // sub-folders with at least one .lvl file
};

// The folder's levels and packs by name, none of their files read yet.
LevelFolder listLevelFolder(const std::filesystem::path& folder = kLevelFolder);
// One listed level with its file read.
FolderLevel readFolderLevel(const std::filesystem::path& file);
// Both: the whole folder, every file read.
LevelFolder readLevelFolder(const std::filesystem::path& folder = kLevelFolder);

// The name a level is shown under: its `name:` line in `language`, else its file name.
std::string shownName(const FolderLevel& level, Language language);

// A file name (stem) in the font's Windows-1252 bytes, as textForFont shows it; a name of
// blanks alone shows a mark for each. Never empty.
std::string fileNameAsLevelName(const std::filesystem::path& file);

// UTF-8 text (a fault sentence, a path) in the font's Windows-1252 bytes, '?' for each
// character the font has no letter for (a control character among them) and for each byte
// that is no UTF-8.
std::string textForFont(std::string_view utf8);

// The first `level-N.lvl` in `folder` that nothing stands at yet (nor its `~` copy).
std::filesystem::path freshLevelFile(const std::filesystem::path& folder = kLevelFolder);

} // namespace velmora
