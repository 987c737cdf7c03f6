/*
 * Small rooms drawn as text are padded to a full board by levelOf, parsed, and judged for a
 * requested band. One test pairs each drawing with the gate expected to refuse it, the other
 * checks the proof and measures that come with a pass. Both use kGood as the level that passes.
 */
#include "generator/gates.h"

#include "levels/format/level_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora::generator {
namespace {

// The rows drawn from row 1, column 1 of a level, Background elsewhere.
LevelFile levelOf(const std::vector<std::string>& rows) {
    std::string text;
    for (int row = 0; row < kRows; ++row) {
        std::string line(kColumns, '.');
        // Text row 1 takes rows[0]. The replacement is as long as what it overwrites, so the line
        // keeps its kColumns characters provided a drawn row has at most kColumns - 1.
        if (row >= 1 && row <= static_cast<int>(rows.size()))
            line.replace(1, rows[static_cast<size_t>(row - 1)].size(), rows[static_cast<size_t>(row - 1)]);
        text += line + "\n";
    }
    LevelFile level;
    level.codes = parseLevelText(text);
    return level;
}

// Three small rooms knotted together: 15 moves, 3 of them decisions, rated in band 1.
const std::vector<std::string> kGood{
    "####...",
    "#oo####",
    "#oo##S#",
    "#oo#oo#",
    "##oooo#",
    ".##ooo#",
    "..#####",
};

// An empty refused means the level is expected to pass.
struct Case {
    const char* what;
    std::vector<std::string> rows;
    int band;
    std::optional<Gate> refused;
};

TEST(Gates, EachRefusesTheLevelThatBreaksIt) {
    // kGood stands first and last with only the band changed, 1 against 3, so the last refusal
    // comes from the request and not from the board.
    const std::vector<Case> cases{
        {"every gate passed", kGood, 1, std::nullopt},
        {"a floor walled off from the rest", {"######", "#So#o#", "######"}, 1, Gate::Winnable},
        {"an endless floor in the corner the walk ends beside: no winning route enters it",
         {"#####..", "#xoo###", "#oo##S#", "#oo#oo#", "##oooo#", ".##ooo#", "..#####"}, 2, Gate::Needed},
        {"a corridor: nine moves, none of them a decision", {"############", "#Sooooooooo#", "############"}, 1,
         Gate::Decisions},
        {"a first-steps level asked of the middle band", kGood, 3, Gate::Band},
    };
    for (const Case& c : cases) {
        const Judgement judged = judgeLevel(levelOf(c.rows), c.band);
        EXPECT_EQ(judged.refused, c.refused) << c.what << ": refused at " << (judged.refused ? gateName(*judged.refused) : "none");
    }
}

TEST(Gates, APassedLevelCarriesItsProofAndMeasures) {
    const Judgement judged = judgeLevel(levelOf(kGood), 1);
    // Stops here on a refusal, so the checks below read only a passed judgement.
    ASSERT_FALSE(judged.refused);
    EXPECT_EQ(judged.par, 15);
    EXPECT_EQ(static_cast<int>(judged.solution.size()), 15);
    EXPECT_EQ(judged.measures.decisions, 3);
    EXPECT_TRUE(judged.check.routesKnown);
    EXPECT_EQ(bandOf(judged.rating), 1);
}

} // namespace
} // namespace velmora::generator
