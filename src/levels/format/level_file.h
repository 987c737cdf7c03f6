#pragma once
// A level as its file holds it: UTF-8 text, header lines (name, English name, move budget,
// teleporter pairs), then the grid as 20 lines of 30 legend characters. The built-in levels
// and every level from outside go through this one reader, which reports every fault it
// finds as FILE:LINE:COLUMN: sentence, and the writer gives back the text it reads.
#include "core/move/teleport_pairs.h"
#include "levels/format/level_text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The solver and the records keep a budget in a signed byte.
inline constexpr int32_t kLargestMoveBudget = 127;

// Two teleporters as one `teleport:` line names them; the move goes both ways.
struct TeleporterPair {
    int32_t first;
    int32_t second;
    bool operator==(const TeleporterPair&) const = default;
};

struct LevelFile {
    std::string name;    // Windows-1252 bytes, as the game shows them; may be empty
    std::string nameEn;  // empty when the English name is `name`
    int32_t moves = -1;  // the move budget; -1 for none
    std::vector<TeleporterPair> teleporters;
    CodeGrid codes{};    // tile codes as the board holds them
    bool operator==(const LevelFile&) const = default;
};

struct LevelFault {
    int line;       // 1-based, as a text editor counts lines
    int column;     // 1-based, in characters
    int cell = -1;  // the grid cell the fault is about, -1 for none
    std::string sentence;  // English, as stderr gets it
    std::string french;    // the same for the screen under the French interface (UTF-8)
};

// The lines of a level file in their order, as a rewrite keeps them: the lines the level
// owns (the headers it knows, the grid rows) by their place, every other line (a comment, a
// blank line, a header the game does not know, a header after the grid) as it stood.
struct LevelLayout {
    enum class Slot : uint8_t { Kept, Name, NameEn, Moves, Teleport, GridRow };
    struct Line {
        Slot slot = Slot::Kept;
        std::string text;  // the line's bytes, for Kept
        bool operator==(const Line&) const = default;
    };
    std::vector<Line> lines;
    bool operator==(const LevelLayout&) const = default;
};

// What a file held that neither its level nor its layout keeps: a rewrite drops it.
enum class LevelLoss : uint8_t {
    NotText,            // bytes that are not UTF-8 (a file that is no level at all)
    ExtraRows,          // grid lines past the 20th
    ExtraColumns,       // characters past the 30th of a grid line
    UnknownCharacters,  // grid characters the legend lacks
    UnreadHeaders,      // a known header whose value could not be read
    UnreadRest,         // lines after the reader stopped counting faults
};
struct LostPart {
    LevelLoss kind;
    int line;  // the first line where it stands
    bool operator==(const LostPart&) const = default;
};

struct LevelReading {
    LevelFile level;                     // as much as could be read
    std::vector<LevelFault> faults;      // in file order; empty for a playable level
    std::array<int, kRows> gridLine{};   // the file line of each grid row, 0 when missing
    LevelLayout layout;
    std::vector<LostPart> losses;        // the first line of each kind, in file order
};

// Never throws on bad text; a level with faults must not be played.
LevelReading readLevelFile(std::string_view text);

// "FILE:LINE:COLUMN: sentence", on one line whatever the file held; in English unless
// `french` is asked for (the screen under the French interface).
std::string faultMessage(std::string_view fileName, const LevelFault& fault, bool french = false);

// The text readLevelFile reads back as the same level, laid out as `layout` says: every
// kept line where it stood, each owned line where the level's own stood (headers it did not
// have go just before the grid). Throws std::invalid_argument for a code the legend has no
// character for.
std::string writeLevelFile(const LevelFile& level, const LevelLayout& layout = {});

// The pairs as moves look them up: each pair listed once in each direction.
TeleportPairs teleportPairsOf(const LevelFile& level);

} // namespace velmora
