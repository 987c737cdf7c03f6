#include "app/screens/screens.h"

#include "app/overlays/aid_marks_overlay.h"
#include "app/editor/editor_session.h"
#include "app/overlays/legend.h"
#include "app/screens/menu.h"
#include "app/screens/menu_screen.h"
#include "app/overlays/moves_counter_overlay.h"
#include "app/overlays/new_tiles_overlay.h"
#include "app/options/controls.h"
#include "app/options/extras.h"
#include "app/options/options_screen.h"
#include "app/screens/play_screen.h"
#include "app/run/process_state.h"
#include "app/overlays/records_overview.h"
#include "app/screens/selection_screen.h"
#include "core/game_state.h"
#include "core/move/move_count.h"
#include "core/tiles/tile_kinds.h"
#include "levels/builtin/catalogue.h"
#include "levels/format/level_file.h"
#include "player/level_flow.h"
#include "player/records.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

class Screens : public ::testing::Test {
protected:
    void SetUp() override { resetProcessState(); }
    void TearDown() override { resetProcessState(); }
};

// The game's variables choose the screen; the additions show only over the screen they
// belong to, in their drawing order, and the aids' marks never under the legend. A new
// player's play has only what the player asks for over it; the moves counter and the note
// on new tiles come with their extras.
TEST_F(Screens, TheVariablesChooseTheScreenAndItsOverlays) {
    struct Case {
        int32_t level;
        bool selecting;
        bool legend;
        bool extras;
        ScreenPart* screen;
        std::vector<ScreenPart*> overlays;
    };
    const Case cases[] = {
        {-1, false, false, false, &menuScreen(), {}},
        {-1, false, false, true, &menuScreen(), {}},
        {4, true, false, true, &selectionScreen(), {}},
        {4, false, false, false, &playScreen(), {&aidMarksOverlay()}},
        {4, false, true, false, &playScreen(), {&legendOverlay()}},
        {4, false, false, true, &playScreen(),
         {&movesCounterOverlay(), &newTilesOverlay(), &aidMarksOverlay()}},
        {4, false, true, true, &playScreen(),
         {&movesCounterOverlay(), &newTilesOverlay(), &legendOverlay()}},
    };
    for (const Case& c : cases) {
        currentLevel = c.level;
        selectionOpen = c.selecting;
        c.legend ? showLegend() : hideLegend();
        ExtraStates extras{};
        extras.fill(c.extras);
        setExtraStates(extras);
        EXPECT_EQ(&shownScreen(), c.screen) << c.level << c.selecting;
        EXPECT_EQ(overlaysOver(shownScreen()), c.overlays) << c.level << c.selecting << c.legend << c.extras;
    }
}

// F3 in the menu opens the options in the menu's place; Escape there gives the menu back.
TEST_F(Screens, TheOptionsStandInTheMenusPlace) {
    currentLevel = -1;
    ASSERT_EQ(&shownScreen(), &menuScreen());
    EXPECT_EQ(menuScreen().actionFor(Input::key(sf::Keyboard::F3), KeyboardLayout::Azerty), MenuAction::ShowOptions);
    openOptions();
    EXPECT_EQ(&shownScreen(), &optionsScreen());
    EXPECT_TRUE(overlaysOver(shownScreen()).empty());
    EXPECT_EQ(optionsScreen().actionFor(Input::key(sf::Keyboard::Escape), KeyboardLayout::Azerty),
              OptionsAction::BackToMenu);
}

// Every piece of state the game keeps between frames is back at its start after the reset,
// so one test cannot leak into the next.
TEST_F(Screens, TheProcessResetCoversRecordsLegendMovesAndMenu) {
    TileKindSet met;
    met.set(indexOf(TileKind::Floor));
    recordKindsMet(met);
    setMovesMade(7);
    showLegend();
    moveMenuCursorUp();
    currentLevel = 3;
    loadedLevel = 3;
    onLevelFinished = [](int32_t) {};
    setExtra(Extra::WinBanner, true);
    LevelFile mine;
    mine.codes.fill(29);
    setCustomLevels({mine}, {"mine"});
    Controls bound;
    bind(bound, 0, Input::key(sf::Keyboard::I));
    setControls(bound);
    openOptions();

    resetProcessState();

    EXPECT_EQ(currentRecords(), Records{});
    EXPECT_EQ(movesMade(), 0);
    EXPECT_FALSE(legendShown());
    EXPECT_EQ(menuCursor, static_cast<int32_t>(MenuEntry::NewGame));
    EXPECT_EQ(menuBarPosition.y, kMenuBarStartY);
    EXPECT_EQ(currentLevel.load(), -1);
    EXPECT_EQ(loadedLevel.load(), -1);
    EXPECT_FALSE(onLevelFinished);
    EXPECT_EQ(extraStates(), ExtraStates{});
    EXPECT_EQ(currentControls(), Controls{});
    EXPECT_FALSE(optionsOpen());
    EXPECT_EQ(levelSlotCount(), kLevelCount);
    EXPECT_FALSE(editor::isOpen());
}

} // namespace
} // namespace velmora
