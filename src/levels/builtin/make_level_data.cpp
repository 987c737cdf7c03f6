// Build step: reads the thirty level files with the level reader, checks each against what
// the catalogue promises of it (its start cell, its tile codes, a name) and embeds their
// text in a C++ source file. Any fault stops the build with FILE:LINE:COLUMN: sentence.
#include "core/tiles/tile_codes.h"
#include "levels/format/level_file.h"
#include "levels/format/level_outlines.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace velmora;

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) return std::nullopt;
    return text.str();
}

std::string levelFileName(size_t level) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%02zu.lvl", level);
    return name;
}

// A build step's faults are for whoever edits the level files: English only.
LevelFault faultAt(const LevelReading& reading, int cell, std::string sentence) {
    return {reading.gridLine[static_cast<size_t>(rowOf(cell))], columnOf(cell) + 1, cell, std::move(sentence), {}};
}

// Where the level differs from its line in the catalogue's table of levels.
std::vector<LevelFault> outlineFaults(const LevelReading& reading, const LevelOutline& outline) {
    std::vector<LevelFault> faults;
    const CodeGrid& codes = reading.level.codes;
    if (reading.level.name.empty()) faults.push_back({1, 1, -1, "a built-in level needs a 'name:' line", {}});
    std::set<int32_t> expected(outline.otherCodes().begin(), outline.otherCodes().end());
    std::set<int32_t> seen;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int32_t code = codes[static_cast<size_t>(cell)];
        if (code == tile::OccupiedFloor && cell != outline.startCell)
            faults.push_back(faultAt(reading, cell, "the start of this level belongs on cell " +
                                                        std::to_string(columnOf(outline.startCell)) + "," +
                                                        std::to_string(rowOf(outline.startCell))));
        if (code == tile::Background || code == tile::OccupiedFloor || !seen.insert(code).second) continue;
        if (!expected.contains(code))
            faults.push_back(
                faultAt(reading, cell, "tile code " + std::to_string(code) + " does not belong in this level"));
    }
    for (const int32_t code : expected)
        if (!seen.contains(code))
            faults.push_back({reading.gridLine[0], 1, -1, "the grid lacks tile code " + std::to_string(code) +
                                                              ", which this level must hold", {}});
    return faults;
}

// The text as a C++ string literal, one literal per line; every byte outside printable ASCII
// as a three-digit octal escape, which cannot swallow the character after it.
std::string literalOf(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n\"\n        \"";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F || c == '?') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_level_data <level folder> <output .cpp>\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::ostringstream out;
    out << "// Generated from the level files by make_level_data; edit the files instead.\n"
           "#include \"levels/builtin/level_data.h\"\n\nnamespace velmora {\n\n"
           "const std::array<EmbeddedLevelFile, kLevelCount> builtInLevelFiles{{\n";
    bool ok = true;
    for (size_t level = 0; level < kLevelOutlines.size(); ++level) {
        const std::string name = levelFileName(level);
        const std::string path = folder + "/" + name;
        const auto text = readFile(path);
        if (!text) {
            std::cerr << path << ": cannot read the file\n";
            ok = false;
            continue;
        }
        const LevelReading reading = readLevelFile(*text);
        auto faults = reading.faults;
        if (faults.empty()) faults = outlineFaults(reading, kLevelOutlines[level]);
        for (const auto& fault : faults) std::cerr << faultMessage(path, fault) << '\n';
        ok = ok && faults.empty();
        out << "    {\"" << name << "\",\n        " << literalOf(*text) << "},\n";
    }
    if (!ok) return 1;
    out << "}};\n\n} // namespace velmora\n";
    std::ofstream file(argv[2], std::ios::binary);
    file << out.str();
    return file ? 0 : 1;
}
