// What the overlays of the first hour say: the win banner's line, its star and record,
// the closing panel's totals, and the move letters of each keyboard layout.
#include "app/overlays/closing_panel.h"
#include "app/options/controls.h"
#include "app/overlays/how_to_play.h"
#include "app/overlays/win_banner.h"
#include "par/par.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The first field of the won level counts from zero while the line shown counts from one, so 9
// gives "Level 10". The optional last field is the record held before this win, and it is empty on
// a first solve.
TEST(WinBanner, TellsTheMovesAgainstParWithAStarAndABeatenRecord) {
    struct Case {
        LevelWon won;
        Language language;
        const char* line;
        bool star;
        bool record;
    };
    // The second case shows the two rewards are separate: 31 moves miss par 29, so there is no
    // star, yet they beat the old 33, so a second line appears. The first case earns a star at par
    // 11 but no record line, since there was nothing to beat.
    const Case cases[] = {
        {{0, 11, 11, std::nullopt}, Language::French, "Niveau 1 r\xE9solu en 11 coups (par 11)", true, false},
        {{9, 31, 29, 33}, Language::English, "Level 10 solved in 31 moves (par 29)", false, true},
        // Equal to the record beats nothing.
        {{4, 26, 26, 26}, Language::English, "Level 5 solved in 26 moves (par 26)", true, false},
        {{4, 27, 26, 26}, Language::French, "Niveau 5 r\xE9solu en 27 coups (par 26)", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const MessageContents contents = winBannerContents(c.language, c.won);
        // Stops this test before the first line is read from an empty list.
        ASSERT_FALSE(contents.lines.empty());
        EXPECT_EQ(contents.lines[0].text, c.line);
        EXPECT_EQ(contents.star, c.star);
        EXPECT_EQ(contents.lines.size(), c.record ? 2u : 1u);
        if (c.record) {
            EXPECT_EQ(contents.lines[1].text, c.language == Language::English ? "new record" : "nouveau record");
        }
    }
}

TEST(ClosingPanel, TotalsCountOnlyFinishedLevelsAndStarsAtPar) {
    // Value-initialised, so all thirty slots start empty, which is how an unfinished level is
    // marked.
    std::array<std::optional<int32_t>, 30> fewest{};
    EXPECT_EQ(gameTotals(fewest).moves, 0);
    fewest[0] = levelPar(0);
    // Four over par: this level adds to both sums but earns no star. Total moves therefore exceed
    // total par by exactly 4, and only levels 0 and 29 count as stars.
    fewest[5] = levelPar(5) + 4;
    fewest[29] = levelPar(29);
    const GameTotals totals = gameTotals(fewest);
    EXPECT_EQ(totals.moves, levelPar(0) + levelPar(5) + 4 + levelPar(29));
    EXPECT_EQ(totals.par, levelPar(0) + levelPar(5) + levelPar(29));
    EXPECT_EQ(totals.stars, 2);
    const MessageContents english = closingContents(Language::English, totals);
    EXPECT_EQ(english.lines[3].text, "Stars won: 2 of 30");
    EXPECT_FALSE(english.star);  // the star is for all thirty at par
}

TEST(HowToPlay, NamesTheMoveLettersOfTheLayoutInUse) {
    // Both how-to-play tests pick the move line by its index, 2, so a line added above it means
    // changing them too.
    const auto moveLine = [](Language language, KeyboardLayout layout) {
        return howToPlayContents(language, layout).lines[2].text;
    };
    EXPECT_NE(moveLine(Language::French, KeyboardLayout::Azerty).find("Z Q S D"), std::string::npos);
    EXPECT_NE(moveLine(Language::English, KeyboardLayout::Qwerty).find("W A S D"), std::string::npos);
    EXPECT_NE(moveLine(Language::English, KeyboardLayout::Qwerty).find("arrows"), std::string::npos);
}

// Keys the player bound anew are the ones it names.
TEST(HowToPlay, NamesTheMoveKeysThePlayerBound) {
    Controls bound;
    // Rows 0 to 3 take I, K, J and L, but the text lists them as rows 0, 2, 1, 3, giving "I J K
    // L", the same order as "W A S D".
    for (const auto& [row, key] : {std::pair{0, sf::Keyboard::I}, {1, sf::Keyboard::K}, {2, sf::Keyboard::J},
                                    {3, sf::Keyboard::L}})
        bind(bound, static_cast<std::size_t>(row), Input::key(key));
    setControls(bound);
    // The controls are shared state read while the line is built, so the text is taken before the
    // reset. Azerty is passed to show that bound keys win over the layout's own letters.
    const std::string line = howToPlayContents(Language::English, KeyboardLayout::Azerty).lines[2].text;
    // Puts the default controls back so that later tests in the same program don't see these keys.
    resetControls();
    EXPECT_NE(line.find("I J K L"), std::string::npos) << line;
}

} // namespace
} // namespace velmora
