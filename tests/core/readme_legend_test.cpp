// The README's legend of level characters is written for readers; the tile table is what the
// level reader uses. They must say the same.
#include "core/board_legend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

// A namespace of its own: the test programs are compiled in batches.
namespace velmora::readme_legend_test {
namespace {

// The rows "| `c` | 12 | ... |" of the section "## Level files".
std::vector<std::pair<char, int32_t>> readmeLegend() {
    std::ifstream in(VELMORA_README);
    EXPECT_TRUE(in) << "cannot read " << VELMORA_README;
    const std::regex row(R"(^\| `(.)` \| (\d+) \|)");
    std::vector<std::pair<char, int32_t>> legend;
    bool inSection = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("## ")) inSection = line == "## Level files";
        std::smatch match;
        if (inSection && std::regex_search(line, match, row))
            legend.emplace_back(match[1].str()[0], std::stoi(match[2].str()));
    }
    return legend;
}

// In the README's own order (the background first, a reader's order); each character once.
TEST(ReadmeLegend, ListsEveryCharacterOfTheTileTableWithItsCode) {
    std::vector<std::pair<char, int32_t>> table;
    for (const LegendEntry& entry : kLevelLegend) table.emplace_back(entry.character, entry.code);
    std::vector<std::pair<char, int32_t>> readme = readmeLegend();
    std::sort(table.begin(), table.end());
    std::sort(readme.begin(), readme.end());
    EXPECT_EQ(readme, table);
}

} // namespace
} // namespace velmora::readme_legend_test
