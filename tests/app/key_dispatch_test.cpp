#include "app/input/key_dispatch.h"

#include "app/overlays/closing_panel.h"
#include "app/overlays/how_to_play.h"
#include "app/overlays/legend.h"
#include "app/overlays/level_won.h"
#include "app/screens/click_walk.h"
#include "app/screens/menu.h"
#include "app/options/extras.h"
#include "app/screens/screens.h"
#include "app/screens/selection_screen.h"

#include "core/board.h"
#include "core/game_state.h"
#include "core/move/move_count.h"
#include "player/settings.h"
#include "support/board_fixture.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace velmora {
namespace {

// A sound device that exists on a machine without a sound card.
const int useNullDevice = setenv("ALSOFT_DRIVERS", "null", 1);

using Key = sf::Keyboard::Key;

// The real dispatch on a small board: the block in the middle of a ring of floor.
class KeyDispatch : public testing::EngineTest {
protected:
    KeyDispatch() {
        testing::layBoard({"#####", "#ooo#", "#oSo#", "#ooo#", "#####"});
        currentLevel = 0;
        start = playerCell.load();
        audio.deviceOpen = audioDeviceOpen();
    }
    ~KeyDispatch() override {
        settings = Settings{};
        resetExtras();
        hideHowToPlay();
        hideClosingPanel();
    }

    void key(Key k) {
        dispatchKey({audio, windowSize, [this] { ++quits; }}, k);
        clock.advance(100);
        clock.settle();
    }

    struct FakeWindow final : WindowSize {
        sf::Vector2u size() const override { return current; }
        void resize(sf::Vector2u to) override { current = to; }
        sf::Vector2u current{480, 320};
    };

    Audio audio;
    FakeWindow windowSize;
    int quits = 0;
    int start = 0;
};

// Text typed reaches only a part that reads it: the legend over play, which any key closes,
// stays open under the character its key typed.
TEST_F(KeyDispatch, TypedTextReachesNoPartThatDoesNotReadIt) {
    const KeyTargets targets{audio, windowSize, [this] { ++quits; }};
    showLegend();
    handleText(targets, U'm');
    handleText(targets, U'd');
    EXPECT_TRUE(legendShown());
    EXPECT_EQ(playerCell.load(), start);
    hideLegend();
}

TEST_F(KeyDispatch, AHeldKeyMovesOncePerCoolDown) {
    const KeyTargets targets{audio, windowSize, [this] { ++quits; }};
    handleKeyPress(targets, Key::Down);
    EXPECT_EQ(playerCell.load(), start + 30);
    EXPECT_FALSE(inputReady.load());  // already held for the next event

    handleKeyPress(targets, Key::Right);  // within the cool-down: dropped
    clock.advance(40);
    handleKeyPress(targets, Key::Right);
    EXPECT_EQ(playerCell.load(), start + 30);

    clock.advance(20);  // 60 ms after the first press
    ASSERT_TRUE(inputReady.load());
    handleKeyPress(targets, Key::Right);
    EXPECT_EQ(playerCell.load(), start + 31);
    clock.advance(100);
}

TEST_F(KeyDispatch, MoveLettersFollowTheKeyboardLayout) {
    struct Case { KeyboardLayout layout; Key key; int moved; };
    const Case cases[] = {
        {KeyboardLayout::Azerty, Key::Z, -30}, {KeyboardLayout::Azerty, Key::Q, -1},
        {KeyboardLayout::Azerty, Key::W, 0},   {KeyboardLayout::Azerty, Key::A, 0},
        {KeyboardLayout::Qwerty, Key::W, -30}, {KeyboardLayout::Qwerty, Key::A, -1},
        {KeyboardLayout::Qwerty, Key::Z, 0},   {KeyboardLayout::Qwerty, Key::Q, 0},
        {KeyboardLayout::Azerty, Key::S, 30},  {KeyboardLayout::Qwerty, Key::D, 1},
        {KeyboardLayout::Qwerty, Key::Down, 30},
    };
    for (const Case& c : cases) {
        resetGameState();
        testing::layBoard({"#####", "#ooo#", "#oSo#", "#ooo#", "#####"});
        currentLevel = 0;
        settings.keyboardLayout = c.layout;
        key(c.key);
        EXPECT_EQ(playerCell.load(), start + c.moved)
            << "key " << c.key << " with layout " << static_cast<int>(c.layout);
    }
}

TEST_F(KeyDispatch, TheSelectionIgnoresMovesEscapeAndRestartEvenWithMovesEnabled) {
    // After K in the selection the completion step enables moves again.
    selectionOpen = true;
    movesEnabled = true;
    for (Key k : {Key::S, Key::D, Key::Z, Key::Q, Key::Up, Key::Down, Key::Escape, Key::R}) {
        key(k);
        EXPECT_EQ(playerCell.load(), start) << "key " << k;
        EXPECT_EQ(currentLevel.load(), 0) << "key " << k;
        EXPECT_TRUE(selectionOpen.load()) << "key " << k;
    }
}

TEST_F(KeyDispatch, EscapeInPlayWaitsForMovesToBeEnabled) {
    movesEnabled = false;  // a boost's wait, or a level ending
    key(Key::Escape);
    EXPECT_EQ(currentLevel.load(), 0);

    movesEnabled = true;
    key(Key::Escape);
    EXPECT_EQ(currentLevel.load(), -1);
    EXPECT_EQ(lastLeftLevel.load(), 0);
}

TEST_F(KeyDispatch, ReturnOnQuitClosesTheGameAndReturnInPlayDoesNothing) {
    key(Key::Return);
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(currentLevel.load(), 0);

    currentLevel = -1;
    menuCursor = static_cast<int32_t>(MenuEntry::Quit);
    key(Key::Return);
    EXPECT_EQ(quits, 1);
    menuCursor = static_cast<int32_t>(MenuEntry::NewGame);
}

TEST_F(KeyDispatch, SkipAndMuteWorkOnEveryScreenWhereTheyAreBound) {
    key(Key::K);
    EXPECT_TRUE(skipRequested.load());

    // M mutes in play, unmutes in the selection, mutes again in the menu.
    const float expected[] = {0.f, 100.f, 0.f};
    const struct { int level; bool selecting; } screens[] = {{0, false}, {3, true}, {-1, false}};
    for (int i = 0; i < 3; ++i) {
        currentLevel = screens[i].level;
        selectionOpen = screens[i].selecting;
        key(Key::M);
        EXPECT_FLOAT_EQ(audio.music.getVolume(), expected[i]) << "screen " << i;
    }
}


// The moves counter sees only what reached the rules: a key dropped in the cool-down is
// no move.
TEST_F(KeyDispatch, ADroppedKeyCountsNoMove) {
    setMovesMade(0);
    const KeyTargets targets{audio, windowSize, [this] { ++quits; }};
    handleKeyPress(targets, Key::Down);
    handleKeyPress(targets, Key::Right);  // within the cool-down: dropped
    clock.advance(100);
    EXPECT_EQ(movesMade(), 1);
}

// F1 opens the legend in play only; the next key closes it and reaches nothing else.
TEST_F(KeyDispatch, TheLegendTakesTheKeyThatClosesIt) {
    setMovesMade(0);
    const KeyTargets targets{audio, windowSize, [this] { ++quits; }};
    handleKeyPress(targets, Key::F1);
    clock.advance(100);
    ASSERT_TRUE(legendShown());
    handleKeyPress(targets, Key::Down);
    clock.advance(100);
    EXPECT_FALSE(legendShown());
    EXPECT_EQ(playerCell.load(), start);
    EXPECT_EQ(movesMade(), 0);
    handleKeyPress(targets, Key::Down);
    clock.advance(100);
    EXPECT_EQ(playerCell.load(), start + 30);

    for (const bool selecting : {false, true}) {
        currentLevel = selecting ? 0 : -1;
        selectionOpen = selecting;
        key(Key::F1);
        EXPECT_FALSE(legendShown()) << (selecting ? "selection" : "menu");
    }
}

// Shown by itself (its extra on, a first level), how to play takes no key: the move is
// made, and closes it. Asked for from the legend, it takes the key that closes it.
TEST_F(KeyDispatch, HowToPlayShownByItselfLetsTheKeyThrough) {
    const KeyTargets targets{audio, windowSize, [this] { ++quits; }};
    resetHowToPlay();
    setExtra(Extra::HowToPlay, true);
    updateHowToPlay(true, freshTestFolder("how-to-play-keys") / "howtoplay.sav");
    ASSERT_TRUE(howToPlayShown());
    handleKeyPress(targets, Key::Down);
    clock.advance(100);
    EXPECT_FALSE(howToPlayShown());
    EXPECT_EQ(playerCell.load(), start + 30);

    showHowToPlay();
    handleKeyPress(targets, Key::Right);
    clock.advance(100);
    EXPECT_FALSE(howToPlayShown());
    EXPECT_EQ(playerCell.load(), start + 30);
    resetHowToPlay();
}

// The closing panel after the last level lies over the menu only with its extra on, and
// the menu's first key acts under it.
TEST_F(KeyDispatch, TheClosingPanelLetsTheMenusFirstKeyAct) {
    const KeyTargets targets{audio, windowSize, [this] { ++quits; }};
    for (const bool on : {false, true}) {
        resetClosingPanel();
        setExtra(Extra::ClosingPanel, on);
        noteLevelWon({29, 40, 40, std::nullopt});
        currentLevel = -1;
        progress = 29;
        updateClosingPanel();
        EXPECT_EQ(closingPanelShown(), on);
        const int32_t cursor = menuCursor;
        handleKeyPress(targets, Key::Down);
        clock.advance(100);
        EXPECT_FALSE(closingPanelShown());
        EXPECT_NE(menuCursor, cursor) << (on ? "with" : "without") << " the panel";
    }
    resetClosingPanel();
}

// The middle of a cell, in scene units, as a click through the window's view gives it.
sf::Vector2f middleOf(int cell) {
    return {static_cast<float>(columnOf(cell) * kTileSize + kTileSize / 2),
            static_cast<float>(rowOf(cell) * kTileSize + kTileSize / 2)};
}

// A left click in play on a cell of the block's row or column makes the one move of the
// direction key towards it; anywhere else it does nothing.
// A left click in play walks the block to the cell clicked, one counted move a frame once
// the last has played out, and stops where it cannot go on; a click that moves nothing
// marks the cell.
TEST_F(KeyDispatch, AClickInPlayWalksTheBlockToTheCell) {
    struct Case {
        int clickedColumn, clickedRow;  // from the block
        int endColumn, endRow;          // where the block stops, from where it started
        bool marked;
    };
    const Case cases[] = {
        {+2, 0, +2, 0, false}, {-1, 0, -1, 0, false}, {0, -2, 0, -2, false}, {0, +1, 0, +1, false},
        {+5, 0, +2, 0, true},   // past the wall: up to it
        {0, +2, 0, +1, true},   // the wall itself
        {+1, +1, 0, 0, true},   // off the row and the column
        {0, 0, 0, 0, true},     // the block itself
    };
    for (const Case& c : cases) {
        resetGameState();
        click_walk::reset();
        testing::layBoard({"#########", "#ooooooo#", "#ooooooo#", "#oSoo#oo#", "#ooooooo#", "#########"});
        currentLevel = 0;
        setMovesMade(0);
        const int from = playerCell.load();
        const KeyTargets targets{audio, windowSize, [this] { ++quits; }};
        const int clicked = from + c.clickedColumn + c.clickedRow * kColumns;
        handlePress(targets, Press::click(sf::Mouse::Left, middleOf(clicked)));
        // Frames, each after the moves under way have played out, as play's update runs them.
        for (int frame = 0; frame < 40; ++frame) {
            clock.advance(100);
            clock.settle();
            if (!click_walk::walking()) break;
            click_walk::follow(click_walk::Clock::now());
        }
        const std::string what = "clicked " + std::to_string(c.clickedColumn) + "," + std::to_string(c.clickedRow);
        EXPECT_FALSE(click_walk::walking()) << what;
        EXPECT_EQ(playerCell.load(), from + c.endColumn + c.endRow * kColumns) << what;
        EXPECT_EQ(movesMade(), std::abs(c.endColumn) + std::abs(c.endRow)) << what << ": one move a step";
        EXPECT_EQ(click_walk::markedCell(click_walk::Clock::now()), c.marked ? std::optional<int>(clicked) : std::nullopt)
            << what;
    }
    click_walk::reset();
}

// Any other input stops a walk where the block stands.
TEST_F(KeyDispatch, AKeyStopsAWalk) {
    const KeyTargets targets{audio, windowSize, [this] { ++quits; }};
    resetGameState();
    testing::layBoard({"#########", "#Sooooooo#", "#########"});
    currentLevel = 0;
    const int from = playerCell.load();
    handlePress(targets, Press::click(sf::Mouse::Left, middleOf(from + 6)));
    clock.advance(100);
    clock.settle();
    handleKeyPress(targets, Key::M);
    for (int frame = 0; frame < 10; ++frame) {
        clock.advance(100);
        clock.settle();
        click_walk::follow(click_walk::Clock::now());
    }
    EXPECT_EQ(playerCell.load(), from + 1);
    EXPECT_FALSE(click_walk::walking());
}

TEST_F(KeyDispatch, AClickOutsideTheBoardOrWithTheMiddleButtonDoesNothing) {
    const KeyTargets targets{audio, windowSize, [this] { ++quits; }};
    for (const Press& press : {Press::click(sf::Mouse::Left, {-5.f, middleOf(start).y}),
                               Press::click(sf::Mouse::Left, {middleOf(start).x, 700.f}),
                               Press::click(sf::Mouse::Middle, middleOf(start + 1))}) {
        handlePress(targets, press);
        clock.advance(100);
        EXPECT_EQ(playerCell.load(), start);
    }
}

// The legend closes on a click as on a key, and the click goes no further; M mutes with
// the legend open and leaves it open.
TEST_F(KeyDispatch, TheLegendClosesOnAClickAndLetsMuteThrough) {
    const KeyTargets targets{audio, windowSize, [this] { ++quits; }};
    handleKeyPress(targets, Key::F1);
    clock.advance(100);
    ASSERT_TRUE(legendShown());
    handleKeyPress(targets, Key::M);
    clock.advance(100);
    EXPECT_TRUE(legendShown());
    EXPECT_FLOAT_EQ(audio.music.getVolume(), 0.f);
    handleKeyPress(targets, Key::M);
    clock.advance(100);
    EXPECT_TRUE(legendShown());
    EXPECT_FLOAT_EQ(audio.music.getVolume(), 100.f);

    handlePress(targets, Press::click(sf::Mouse::Left, middleOf(start + 1)));
    clock.advance(100);
    EXPECT_FALSE(legendShown());
    EXPECT_EQ(playerCell.load(), start);

    handleKeyPress(targets, Key::F1);
    clock.advance(100);
    handlePress(targets, Press::pad(PadButton::A));
    clock.advance(100);
    EXPECT_FALSE(legendShown()) << "a pad button closes it too";
}

TEST_F(KeyDispatch, APadDirectionMovesAsItsArrowKey) {
    const KeyTargets targets{audio, windowSize, [this] { ++quits; }};
    handlePress(targets, Press::pad(PadButton::Right));
    clock.advance(100);
    clock.settle();
    EXPECT_EQ(playerCell.load(), start + 1);
}

// The menu: the entry under the pointer is highlighted (the bar at its usual place),
// a left click carries it out; beside the entries nothing happens.
TEST_F(KeyDispatch, ThePointerHighlightsAMenuEntryAndAClickCarriesItOut) {
    currentLevel = -1;
    progress = -1;
    const KeyTargets targets{audio, windowSize, [this] { ++quits; }};
    const auto entryPoint = [](int entry) {
        return sf::Vector2f{300.f, kMenuBarTop + kMenuEntryStep * static_cast<float>(entry) + 30.f};
    };
    handlePointer(targets, entryPoint(3));
    EXPECT_EQ(menuCursor, 3);
    EXPECT_FLOAT_EQ(menuBarPosition.y, kMenuBarTop + 3 * kMenuEntryStep);
    handlePointer(targets, entryPoint(0));  // Continue is hidden without progress
    EXPECT_EQ(menuCursor, 3);
    handlePointer(targets, {900.f, entryPoint(5).y});  // beside the entries
    EXPECT_EQ(menuCursor, 3);

    const KeyboardLayout before = settings.keyboardLayout;
    handlePress(targets, Press::click(sf::Mouse::Left, entryPoint(3)));
    clock.advance(100);
    EXPECT_NE(settings.keyboardLayout, before) << "a click on Keyboard flips it";
    handlePress(targets, Press::click(sf::Mouse::Right, entryPoint(3)));
    clock.advance(100);
    EXPECT_NE(settings.keyboardLayout, before) << "the right button does nothing";

    // A click without a move before it still lands on the entry under it.
    handlePress(targets, Press::click(sf::Mouse::Left, entryPoint(6)));
    clock.advance(100);
    EXPECT_EQ(quits, 1);
    resetMenu();
}

TEST(SelectionClicks, TheArrowsStepAndTheBoardPlays) {
    const auto click = [](sf::Mouse::Button button, sf::Vector2f at) {
        return selectionScreen().actionAt(Input::mouse(button), at, KeyboardLayout::Azerty);
    };
    EXPECT_EQ(click(sf::Mouse::Left, {150.f, 65.f}), SelectionAction::PreviousLevel);
    EXPECT_EQ(click(sf::Mouse::Left, {185.f, 60.f}), SelectionAction::PreviousLevel);  // bobbed
    EXPECT_EQ(click(sf::Mouse::Left, {810.f, 65.f}), SelectionAction::NextLevel);
    EXPECT_EQ(click(sf::Mouse::Left, {480.f, 320.f}), SelectionAction::StartLevel);
    EXPECT_EQ(click(sf::Mouse::Left, {20.f, 620.f}), SelectionAction::StartLevel);
    EXPECT_EQ(click(sf::Mouse::Right, {480.f, 320.f}), std::nullopt);
}

} // namespace
} // namespace velmora
