// The legend of level characters in docs/level-files.md is written for readers; the tile
// table is what the level reader uses. They must say the same.
#include "core/tiles/board_legend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

// A namespace of its own: the test programs are compiled in batches.
namespace velmora::level_files_legend_test {
namespace {

// The rows "| `c` | 12 | ... |" of the level format's page.
std::vector<std::pair<char, int32_t>> documentedLegend() {
    std::ifstream in(VELMORA_LEVEL_FILES_DOC);
    EXPECT_TRUE(in) << "cannot read " << VELMORA_LEVEL_FILES_DOC;
    const std::regex row(R"(^\| `(.)` \| (\d+) \|)");
    std::vector<std::pair<char, int32_t>> legend;
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (std::regex_search(line, match, row))
            legend.emplace_back(match[1].str()[0], std::stoi(match[2].str()));
    }
    return legend;
}

// In the page's own order (the background first, a reader's order); each character once.
TEST(LevelFilesLegend, ListsEveryCharacterOfTheTileTableWithItsCode) {
    std::vector<std::pair<char, int32_t>> table;
    for (const LegendEntry& entry : kLevelLegend) table.emplace_back(entry.character, entry.code);
    std::vector<std::pair<char, int32_t>> documented = documentedLegend();
    std::sort(table.begin(), table.end());
    std::sort(documented.begin(), documented.end());
    EXPECT_EQ(documented, table);
}

} // namespace
} // namespace velmora::level_files_legend_test
