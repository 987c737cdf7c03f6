// Build step: reads the thirty level texts, checks each with the level parser and writes the
// stored form (code + 1 per cell, levels in index order) as a C++ source file. Any fault in
// a level stops the build with the file, line and reason.
#include "levels/level_outlines.h"
#include "levels/level_text.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw velmora::LevelTextError("cannot read the file");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string levelFileName(size_t level) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%02zu.txt", level);
    return name;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_level_data <level text folder> <output .cpp>\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::ostringstream out;
    out << "// Generated from the level texts by make_level_data; edit the texts instead.\n"
           "#include \"levels/level_data.h\"\n\nnamespace velmora {\n\n"
           "const std::array<LevelGrid, kLevelCount> levelGrids{{\n";
    bool ok = true;
    for (size_t level = 0; level < velmora::kLevelOutlines.size(); ++level) {
        const std::string name = levelFileName(level);
        try {
            const auto codes = velmora::parseLevel(readFile(folder + "/" + name),
                                                   velmora::kLevelOutlines[level]);
            out << "    {{";
            for (size_t cell = 0; cell < codes.size(); ++cell)
                out << (cell % 30 == 0 ? "\n        " : " ") << codes[cell] + 1 << ',';
            out << "\n    }},\n";
        } catch (const velmora::LevelTextError& error) {
            std::cerr << name << ": " << error.what() << '\n';
            ok = false;
        }
    }
    if (!ok) return 1;
    out << "}};\n\n} // namespace velmora\n";
    std::ofstream file(argv[2], std::ios::binary);
    file << out.str();
    return file ? 0 : 1;
}
