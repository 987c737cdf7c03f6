#pragma once
// The solver's solutions kept beside the level texts: level index -> moves (L U R D).
// Found from this file's place in the tree, so tests run from any build folder.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace velmora::testing {

inline std::map<int, std::string> storedSolutions() {
    const auto path = std::filesystem::path(__FILE__).parent_path() /
                      "../../src/levels/builtin/data/solutions.txt";
    std::ifstream in(path);
    std::map<int, std::string> solutions;
    int level = 0;
    std::string moves;
    while (in >> level >> moves) solutions[level] = moves;
    return solutions;
}

} // namespace velmora::testing
