// The records overview: what each page lists, and how it opens, turns and closes over the
// level selection without the selection under it seeing a key. These take over what the
// selection's own name, record and star lines were tested for.
#include "app/overlays/records_overview.h"

#include "app/input/key_dispatch.h"
#include "app/overlays/overlay_wording.h"
#include "app/screens/screens.h"
#include "app/screens/selection_screen.h"
#include "core/game_state.h"
#include "levels/builtin/catalogue.h"
#include "par/par.h"
#include "player/progress.h"
#include "support/board_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace velmora {
namespace {

const int useNullDevice = setenv("ALSOFT_DRIVERS", "null", 1);

constexpr Language F = Language::French;
constexpr Language E = Language::English;

Records finished(std::initializer_list<std::pair<int, int32_t>> levels) {
    Records records;
    for (const auto& [level, moves] : levels) records.fewestMoves[static_cast<std::size_t>(level)] = moves;
    return records;
}

TEST(RecordsOverview, ListsEveryLevelReachedTenAPage) {
    struct Case { int32_t limit; int pages; };
    for (const Case c : {Case{0, 1}, Case{9, 1}, Case{10, 2}, Case{19, 2}, Case{20, 3}, Case{29, 3}})
        EXPECT_EQ(recordsPageCount(c.limit), c.pages) << c.limit;
    EXPECT_EQ(recordsPageOf(0), 0);
    EXPECT_EQ(recordsPageOf(9), 0);
    EXPECT_EQ(recordsPageOf(10), 1);
    EXPECT_EQ(recordsPageOf(29), 2);

    const Records none;
    EXPECT_EQ(recordsOverviewPage(F, 12, 12, none, 0).rows.size(), 10U);
    EXPECT_EQ(recordsOverviewPage(F, 12, 12, none, 1).rows.size(), 3U);
    EXPECT_EQ(recordsOverviewPage(F, 29, 28, none, 2).rows.size(), 10U);
    EXPECT_EQ(recordsOverviewPage(F, 0, 0, none, 0).rows.size(), 1U);
}

// Each row: the level's number as the selection's title writes it, its name in the
// language, the record (a dash before the first finish), par, and the star for a record
// at par; the level the selection shows is picked out.
TEST(RecordsOverview, EachRowHasNameRecordParAndStar) {
    const int32_t par0 = levelPar(0);
    const Records records = finished({{0, par0}, {1, levelPar(1) + 3}});
    const RecordsPanelContents page = recordsOverviewPage(F, 12, 1, records, 0);
    ASSERT_EQ(page.rows.size(), 10U);
    EXPECT_EQ(page.rows[0], (RecordsPanelRow{"01", "Premier pas", std::to_string(par0),
                                             std::to_string(par0), true, false}));
    EXPECT_EQ(page.rows[1], (RecordsPanelRow{"02", "Seconds pas", std::to_string(levelPar(1) + 3),
                                             std::to_string(levelPar(1)), false, true}));
    EXPECT_EQ(page.rows[2].record, "-");
    EXPECT_FALSE(page.rows[2].star);
    EXPECT_EQ(page.rows[3].name, "Passage infini");
    EXPECT_EQ(page.rows[9].number, "10");

    const RecordsPanelContents english = recordsOverviewPage(E, 12, 1, records, 0);
    EXPECT_EQ(english.rows[0].name, "Premiers pas");
    EXPECT_EQ(english.rows[0].name, levelName(E, 0));
    EXPECT_TRUE(english.rows[0].star);

    const RecordsPanelContents second = recordsOverviewPage(E, 12, 11, records, 1);
    EXPECT_EQ(second.rows[0].number, "11");
    EXPECT_TRUE(second.rows[1].picked);
    EXPECT_EQ(second.rows[2].number, "13");
}

TEST(RecordsOverview, SaysItsTitleHeadingsAndKeysInBothLanguages) {
    const RecordsPanelContents fr = recordsOverviewPage(F, 4, 4, Records{}, 0);
    EXPECT_EQ(fr.title, "Records");
    EXPECT_EQ(fr.headings, (std::array<std::string, 3>{"Niveau", "Record", "Par"}));
    EXPECT_EQ(fr.foot, "Tab ou Echap : fermer");
    const RecordsPanelContents en = recordsOverviewPage(E, 24, 4, Records{}, 1);
    EXPECT_EQ(en.headings, (std::array<std::string, 3>{"Level", "Record", "Par"}));
    EXPECT_EQ(en.foot, "Page 2 / 3 - Left, Right: page - Tab or Escape: close");
    EXPECT_EQ(recordsOverviewFoot(F, 0, 2), "Page 1 / 2 - Gauche, Droite : page - Tab ou Echap : fermer");
}

// The real dispatch over the selection on level 12 of 15 reached.
class RecordsOverviewKeys : public testing::EngineTest {
protected:
    RecordsOverviewKeys() {
        testing::layBoard({"#####", "#oSo#", "#####"});
        restoreProgress(14);  // the highest level reached: 15 (index 14)
        currentLevel = 12;
        selectionOpen = true;
        movesEnabled = false;
    }
    ~RecordsOverviewKeys() override { resetScreenParts(); }

    void key(sf::Keyboard::Key k) { press(Press::key(k)); }
    void press(const Press& p) {
        handlePress({audio, windowSize, [] {}}, p);
        clock.advance(100);
        clock.settle();
    }
    bool overviewShown() const {
        const std::vector<ScreenPart*> shown = overlaysOver(shownScreen());
        return std::find(shown.begin(), shown.end(), &recordsOverview()) != shown.end();
    }

    struct FakeWindow final : WindowSize {
        sf::Vector2u size() const override { return {480, 320}; }
        void resize(sf::Vector2u) override {}
    };
    Audio audio;
    FakeWindow windowSize;
};

TEST_F(RecordsOverviewKeys, TabOpensItOnThePageOfTheShownLevelAndTabClosesIt) {
    ASSERT_EQ(&shownScreen(), &selectionScreen());
    EXPECT_FALSE(overviewShown());
    key(sf::Keyboard::Tab);
    EXPECT_TRUE(overviewShown());
    EXPECT_EQ(recordsOverviewPage(), 1);
    key(sf::Keyboard::Tab);
    EXPECT_FALSE(overviewShown());
    EXPECT_EQ(&shownScreen(), &selectionScreen());
}

TEST_F(RecordsOverviewKeys, EscapeClosesItAndTheSelectionStaysOpen) {
    key(sf::Keyboard::Tab);
    key(sf::Keyboard::Escape);
    EXPECT_FALSE(overviewShown());
    EXPECT_TRUE(selectionOpen.load());
    EXPECT_EQ(currentLevel.load(), 12);
}

// The arrows turn its pages, within the pages there are; no key reaches the selection:
// the shown level stays, nothing starts, nothing skips.
TEST_F(RecordsOverviewKeys, WhileOpenTheArrowsTurnPagesAndNoKeyReachesTheSelection) {
    key(sf::Keyboard::Tab);
    key(sf::Keyboard::Left);
    EXPECT_EQ(recordsOverviewPage(), 0);
    key(sf::Keyboard::Left);
    EXPECT_EQ(recordsOverviewPage(), 0);
    key(sf::Keyboard::Right);
    key(sf::Keyboard::Right);
    key(sf::Keyboard::Right);
    EXPECT_EQ(recordsOverviewPage(), 1);  // 15 levels: two pages
    for (const sf::Keyboard::Key k : {sf::Keyboard::Return, sf::Keyboard::K, sf::Keyboard::R,
                                      sf::Keyboard::Down, sf::Keyboard::Q})
        key(k);
    EXPECT_TRUE(overviewShown());
    EXPECT_TRUE(selectionOpen.load());
    EXPECT_EQ(currentLevel.load(), 12);
    EXPECT_FALSE(skipRequested.load());
}

// A click closes it as it closes every overlay, and reaches nothing under it; a pad's B
// closes it as Escape does, its d-pad turns pages.
TEST_F(RecordsOverviewKeys, AClickOrThePadsBCloseItAndTheSelectionStays) {
    for (const Press& closing : {Press::click(sf::Mouse::Left, {480.f, 320.f}),
                                 Press::click(sf::Mouse::Right, {150.f, 65.f}),
                                 Press::pad(PadButton::B)}) {
        key(sf::Keyboard::Tab);
        ASSERT_TRUE(overviewShown());
        press(closing);
        EXPECT_FALSE(overviewShown());
        EXPECT_TRUE(selectionOpen.load());
        EXPECT_EQ(currentLevel.load(), 12);
    }
    key(sf::Keyboard::Tab);
    press(Press::pad(PadButton::Right));
    EXPECT_EQ(recordsOverviewPage(), 1);
    press(Press::pad(PadButton::Left));
    EXPECT_EQ(recordsOverviewPage(), 0);
}

// Whatever leaves the selection closes it: it does not come back by itself with the next
// selection.
TEST_F(RecordsOverviewKeys, LeavingTheSelectionClosesIt) {
    key(sf::Keyboard::Tab);
    ASSERT_TRUE(recordsOverviewOpen());
    FrameInfo info;
    info.screen = Screen::Selection;
    recordsOverview().follow(info);
    EXPECT_TRUE(recordsOverviewOpen());
    info.screen = Screen::Play;
    recordsOverview().follow(info);
    EXPECT_FALSE(recordsOverviewOpen());
}

} // namespace
} // namespace velmora
