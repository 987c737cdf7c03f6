/*
 * Checks how one frame is put together from a description of the game's state. Composing a frame
 * does two things: it returns the layers in drawing order, and it updates the texts, positions and
 * colours held in the scene, so the tests look at both. A separate check then tells which of the
 * listed layers would leave nothing visible and can be skipped. Most tests fill in the frame
 * description by hand; one instead sets the game's global variables and checks the description
 * derived from them. The fixture resets those globals around each test because they outlive it.
 */
#include "render/frame.h"

#include "app/screens/screens.h"
#include "core/board.h"
#include "core/game_state.h"
#include "core/tiles/tile_codes.h"
#include "render/board/effects_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

using Layers = std::vector<Layer>;

// Gives each test a freshly built scene and a ready menu description. Layer lists are compared as
// whole vectors, so a layer that is missing, extra or out of order fails the test.
class Frame : public ::testing::Test {
protected:
    void SetUp() override {
        // The game state and the effects are globals, so they are cleared before the scene is
        // built and nothing set by an earlier test shows up here.
        resetGameState();
        resetEffects();
        buildShapes(scene);
        buildTexts(scene);
        buildPlayerBlock(scene);
        menu.screen = Screen::Menu;
        // Seven labels, where the index is the entry's place in the menu: 0 is "Continue" and 1 is
        // "New Game". The tests rely on these indexes.
        menu.menuEntries = {"Continue", "New Game", "Colours: Normal", "Keyboard: AZERTY",
                            "Language: English", "Resolution : 480*320", "Quit"};
    }
    void TearDown() override { resetGameState(); }

    // The level counts from zero, so 9 is shown as "10". Progress is set to the same level.
    FrameInfo levelShown(Screen screen, int32_t level) const {
        FrameInfo info;
        info.screen = screen;
        info.currentLevel = level;
        info.progress = level;
        info.levelName = "Passage infini";
        return info;
    }

    // The layers every screen starts with, under its own texts.
    Layers boardLayers() const {
        return {Layer::TileMap, Layer::PlayerBlock, Layer::VisitCounter, Layer::FlashOverlay,
                Layer::CompletionFade};
    }
    // Takes the list by value, so the extra layers are appended to a copy, after the board's
    // layers.
    Layers with(Layers layers, std::initializer_list<Layer> more) const {
        layers.insert(layers.end(), more);
        return layers;
    }
    // Meant for plain ASCII texts: the ANSI conversion depends on the locale, so the tests with
    // accents compare code points instead.
    static std::string text(const sf::Text& t) { return t.getString().toAnsiString(); }

    SceneDrawables scene;
    FrameInfo menu;
};

// With no progress, entry 0 is left out of the layers but the others keep their own indexes and
// places, so "New Game" is still entry 1.
TEST_F(Frame, MenuWithoutProgressHidesContinue) {
    const Layers layers = composeFrame(scene, menu);
    const auto& e = scene.menuEntries;
    EXPECT_EQ(layers, with(boardLayers(), {Layer::Title, Layer::MenuBar, Layer::MenuEntry1,
                                           Layer::MenuEntry2, Layer::MenuEntry3, Layer::MenuEntry4,
                                           Layer::MenuEntry5, Layer::MenuEntry6}));
    EXPECT_EQ(text(e[1]), "New Game");
    EXPECT_EQ(text(e[5]), "Resolution : 480*320");
    // No bar position is set in this test, so this is the default: 190 is 14 above entry 1, which
    // stands at 140 + 64 = 204. In the next test, 126 is 14 above entry 0 at 140.
    EXPECT_EQ(scene.menuBar.getPosition(), sf::Vector2f(35, 190));
}

TEST_F(Frame, MenuWithProgressOffersContinueAndTheSelection) {
    menu.progress = 4;
    menu.menuBarPosition = {35, 126};
    // The description still says "New Game" for entry 1; composing the frame is what puts the
    // level selection in its place once there is progress.
    const Layers layers = composeFrame(scene, menu);
    const auto& e = scene.menuEntries;
    EXPECT_EQ(layers, with(boardLayers(), {Layer::Title, Layer::MenuBar, Layer::MenuEntry0,
                                           Layer::MenuEntry1, Layer::MenuEntry2, Layer::MenuEntry3,
                                           Layer::MenuEntry4, Layer::MenuEntry5, Layer::MenuEntry6}));
    // French words in both languages.
    EXPECT_EQ(text(e[1]), "Selection de niveau");
    EXPECT_EQ(text(e[0]), "Continue");
    EXPECT_EQ(scene.menuBar.getPosition(), sf::Vector2f(35, 126));
}

TEST_F(Frame, PlayShowsNameNumberAndHelpLine) {
    FrameInfo info = levelShown(Screen::Play, 9);
    info.levelName = "T\xE9l\xE9portation";
    const Layers layers = composeFrame(scene, info);
    EXPECT_EQ(layers, with(boardLayers(),
                           {Layer::LevelName, Layer::LevelNumber, Layer::Help}));
    // The name goes in with one byte, E9, for each accented letter and must come out as the single
    // code point of that letter, hence the comparison with a UTF-32 literal.
    EXPECT_EQ(std::u32string(scene.levelNameText.getString().begin(),
                             scene.levelNameText.getString().end()),
              U"Téléportation");
    EXPECT_EQ(text(scene.levelNumberText), "10");
}

TEST_F(Frame, SelectionShowsTitleAndTheArrowsWhoseFlagsAreSet) {
    struct Case {
        bool left, right;
        Layers arrows;
    };
    const Case cases[] = {
        {true, true, {Layer::LeftArrow, Layer::RightArrow}},
        {true, false, {Layer::LeftArrow}},
        {false, true, {Layer::RightArrow}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        FrameInfo info = levelShown(Screen::Selection, 8);
        info.leftArrowShown = c.left;
        info.rightArrowShown = c.right;
        Layers expected = with(boardLayers(), {Layer::SelectionTitle});
        // The arrows follow the title, left before right, and each flag adds or removes only its
        // own arrow.
        expected.insert(expected.end(), c.arrows.begin(), c.arrows.end());
        EXPECT_EQ(composeFrame(scene, info), expected) << c.left << c.right;
        // Level 8 counted from zero is shown as 9, padded to two digits.
        EXPECT_EQ(text(scene.selectionTitleText), "Selection du niveau : 09");
    }
}

TEST_F(Frame, MovesLeftShowsOnlyWithABudgetAndTurnsRedAtZero) {
    struct Case {
        Screen screen;
        int32_t budget, movesLeft;
        const char* shown;  // nullptr: not drawn
        sf::Color colour;
    };
    // The budget decides whether the count is drawn, not the moves left: 0 left of 12 is drawn as
    // a red "00", while a budget of 0 or -1 draws nothing. The colour in the last two cases is not
    // looked at.
    const Case cases[] = {
        {Screen::Play, 12, 12, "12", sf::Color::White},
        {Screen::Play, 12, 5, "05", sf::Color::White},
        {Screen::Play, 12, 0, "00", sf::Color::Red},
        {Screen::Selection, 12, 12, "12", sf::Color::White},
        {Screen::Play, -1, -1, nullptr, {}},
        {Screen::Play, 0, 0, nullptr, {}},
    };
    for (const Case& c : cases) {
        FrameInfo info = levelShown(c.screen, 20);
        info.moveBudget = c.budget;
        info.movesLeft = c.movesLeft;
        const Layers layers = composeFrame(scene, info);
        // Looking only at the last layer checks the place as well as the presence: the count must
        // come after all other layers.
        const bool drawn = layers.back() == Layer::MovesLeft;
        ASSERT_EQ(drawn, c.shown != nullptr) << "budget " << c.budget;
        if (!drawn) continue;
        EXPECT_EQ(text(scene.movesLeftText), c.shown);
        EXPECT_EQ(scene.movesLeftText.getFillColor(), c.colour) << c.shown;
    }
}

// The label sits at a fixed offset from the block, 11 to the right and 6 up: (321, 289) gives
// (332, 283). The number is one less than the one in the tile's name, so OccupiedMulti4 shows "3".
TEST_F(Frame, CounterLabelFollowsTheBlock) {
    scene.playerBlock.setPosition(321, 289);
    FrameInfo info = levelShown(Screen::Play, 2);
    info.codeUnderBlock = tile::OccupiedMulti4;
    composeFrame(scene, info);
    EXPECT_EQ(scene.visitCounterText.getPosition(), sf::Vector2f(332, 283));
    EXPECT_EQ(text(scene.visitCounterText), "3");

    // The same scene is used again, so this also checks that the earlier "3" is cleared when the
    // block stands on a tile without a count.
    info.codeUnderBlock = tile::OccupiedFloor;
    composeFrame(scene, info);
    EXPECT_EQ(text(scene.visitCounterText), "");
}

TEST_F(Frame, FadeAlphaDarkensOnlyTheBoardLayers) {
    FrameInfo info = levelShown(Screen::Play, 0);
    info.fadeAlpha = 120;
    const Layers layers = composeFrame(scene, info);
    EXPECT_EQ(scene.completionFade.getFillColor(), sf::Color(0, 0, 0, 120));
    // Drawn after the block's layers, before every text of the screen layer.
    EXPECT_EQ(layers[4], Layer::CompletionFade);
    EXPECT_EQ(layers[5], Layer::LevelName);
}

// The composed list keeps the flash and the fade even when they are fully transparent. Leaving
// them out is decided separately, from the colours the scene holds after composing.
TEST_F(Frame, OnlyOverlaysAtAlphaZeroAreLeftOut) {
    FrameInfo info = levelShown(Screen::Play, 0);
    const Layers layers = composeFrame(scene, info);
    for (const Layer layer : layers)
        EXPECT_EQ(leavesNoMark(scene, layer),
                  layer == Layer::FlashOverlay || layer == Layer::CompletionFade);

    // The flash colour is set on the scene itself and must survive composing, whereas the fade's
    // alpha comes in through the frame description.
    scene.flashOverlay.setFillColor({230, 230, 230, 85});
    info.fadeAlpha = 30;
    composeFrame(scene, info);
    EXPECT_FALSE(leavesNoMark(scene, Layer::FlashOverlay));
    EXPECT_FALSE(leavesNoMark(scene, Layer::CompletionFade));
}

TEST_F(Frame, TheBlockOutsideTheSceneIsLeftOut) {
    scene.playerBlock.setPosition(1000.f, 1000.f);  // where the menu keeps it between pulses
    EXPECT_TRUE(leavesNoMark(scene, Layer::PlayerBlock));
    // 15 pixels inside the right and bottom edges of a 960 x 640 scene, so a corner of the block
    // still shows.
    scene.playerBlock.setPosition(945.f, 625.f);  // its last pixels still in the scene
    EXPECT_FALSE(leavesNoMark(scene, Layer::PlayerBlock));
    scene.playerBlock.setPosition(161.f, 161.f);
    EXPECT_FALSE(leavesNoMark(scene, Layer::PlayerBlock));
}

// The steps build on each other: a reset state means the menu, a current level means play, and an
// open selection wins over play while the level stays 3.
TEST_F(Frame, GameStateDecidesTheScreenAndTheCodeUnderTheBlock) {
    EXPECT_EQ(frameInfoFromGameState().screen, Screen::Menu);
    currentLevel = 3;
    EXPECT_EQ(frameInfoFromGameState().screen, Screen::Play);
    selectionOpen = true;
    rightArrowShown = false;
    playerCell = cellAt(2, 2);
    // The code under the block is looked up in the board at the player's cell, so both have to be
    // set.
    board[cellAt(2, 2)] = tile::OccupiedMulti2;
    const FrameInfo info = frameInfoFromGameState();
    EXPECT_EQ(info.screen, Screen::Selection);
    EXPECT_EQ(info.currentLevel, 3);
    EXPECT_FALSE(info.rightArrowShown);
    EXPECT_EQ(info.codeUnderBlock, tile::OccupiedMulti2);
}

// No frame is composed here, so these are the texts and places as first built: French labels, 64
// apart from 140 downwards.
TEST_F(Frame, MenuEntriesStandAtTheirPlacesWithAccents) {
    for (std::size_t entry = 0; entry < scene.menuEntries.size(); ++entry)
        EXPECT_EQ(scene.menuEntries[entry].getPosition(),
                  sf::Vector2f(65, 140 + 64 * static_cast<float>(entry)));
    const sf::String language = scene.menuEntries[4].getString();
    EXPECT_EQ(std::u32string(language.begin(), language.end()), U"Langue : Français");
    EXPECT_EQ(scene.visitCounterText.getFillColor(), sf::Color::Black);
}

} // namespace
} // namespace velmora
