#pragma once
// A level as one line of text to pass around: a tag naming the version, the level packed
// into bits and written in URL-safe characters, then its checksum. Reading a code is total:
// any text gives either a level the level-file reader accepts (and whose code is exactly
// that text) or one sentence saying why not.
#include "levels/format/level_file.h"
#include "levels/format/sentence.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Codes of this version begin with it; every version's tag is "vm", its number and "-".
inline constexpr std::string_view kLevelCodeTag = "vm1-";
// Longer than the code of any level the reader accepts (two names of a thousand rare
// characters, a board full of teleporter pairs); a longer text is refused unread.
inline constexpr std::size_t kLongestLevelCode = 8192;

// Whether `text` is meant as a code rather than a file's path: it begins with a tag, of
// this version or another.
bool looksLikeLevelCode(std::string_view text);

// The code of a level: name, English name, move budget, teleporter pairs and grid (not the
// comments of its file). Throws std::invalid_argument for a tile code the legend has no
// character for.
std::string levelCode(const LevelFile& level);

struct LevelCodeReading {
    std::optional<LevelFile> level;
    Sentence refusal;  // why there is no level; empty when there is one
};

// Blanks around the code (the end of a copied line) are passed over.
LevelCodeReading readLevelCode(std::string_view code);

// The tag, the payload's characters and its checksum: for the tests that reach past the
// checksum to the unpacking.
std::string sealedLevelCode(const std::vector<uint8_t>& payload);

} // namespace velmora
