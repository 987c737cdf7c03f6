// The legend's rows and its foot of inputs: every level's board, with the foot's lines,
// keeps every row the legend lists, no closer than a picture.
#include "app/overlays/legend_rows.h"

#include "levels/builtin/catalogue.h"
#include "render/panels/legend_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace velmora {
namespace {

TEST(LegendRows, EveryLevelKeepsAllItsRowsAboveTheFootAndOffTheCountdown) {
    buildLevelTables();
    for (const Language language : {Language::French, Language::English}) {
        const std::size_t footLines = legendKeyLines(language).size();
        for (int level = 0; level < kLevelCount; ++level) {
            std::vector<int32_t> codes;
            for (const int32_t stored : grid(level)) codes.push_back(stored - 1);
            const std::optional<int32_t> countdown =
                moveBudget(level) > 0 ? std::optional<int32_t>(moveBudget(level)) : std::nullopt;
            const std::size_t rows = legendRows(language, codes, countdown).size();
            // The countdown's counter, drawn over the legend at (460, 280), keeps its line.
            const std::optional<LegendGap> gap =
                countdown ? std::optional<LegendGap>(LegendGap{280.f, 348.f}) : std::nullopt;
            const LegendLayout layout = layOutLegend(rows, footLines, gap);
            EXPECT_EQ(layout.rowsShown, rows) << "level index " << level;
            EXPECT_GE(layout.rowStep, 32.f) << "level index " << level;
        }
    }
}

// The foot names every input the legend is to list.
TEST(LegendRows, TheFootNamesTheMouseTheGamepadRedoFullscreenAndTheOverview) {
    for (const Language language : {Language::French, Language::English}) {
        std::string foot;
        for (const std::string& line : legendKeyLines(language)) foot += line + "\n";
        const bool en = language == Language::English;
        for (const char* word : {en ? "Mouse" : "Souris", en ? "right click" : "clic droit",
                                 en ? "Pad" : "Manette", "A = ", "X ", "Back = R", "F11",
                                 en ? "Alt+Return" : "Alt+Entr\xE9" "e", "Tab", en ? "Y: redo" : "Y : refaire"})
            EXPECT_NE(foot.find(word), std::string::npos) << word;
    }
}

TEST(LegendRows, WithoutAFootTheRowsKeepTheWholePanel) {
    const LegendLayout plain = layOutLegend(10);
    const LegendLayout footed = layOutLegend(10, 4);
    EXPECT_EQ(plain.rowsShown, 10U);
    EXPECT_GT(plain.rowStep, footed.rowStep);
    EXPECT_GT(footed.footTop, footed.firstRowTop + 9 * footed.rowStep + 32.f);
    EXPECT_LT(layOutLegend(40, 4).rowsShown, 40U);  // beyond what it holds: left out
}

} // namespace
} // namespace velmora
