#pragma once
// Composing one frame: the board layers, then the layers of the screen that is shown, then
// those of the overlays shown over it. Which screen and overlays those are is the app's
// business (its screen parts); the frame only draws what they hand it.
#include "core/game_state.h"
#include "render/board/scene.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Vector2.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace velmora {

// Everything the frame needs beyond the scene, read once per frame by the main loop.
struct FrameInfo {
    Screen screen = Screen::Menu;
    int32_t currentLevel = -1;
    int32_t progress = -1;
    int32_t movesLeft = -1;
    int32_t moveBudget = -1;           // of the current level; 0 or less: no counter
    int32_t codeUnderBlock = 0;        // board[playerCell]
    bool leftArrowShown = true;
    bool rightArrowShown = true;
    // Windows-1252 bytes, viewed where they are kept: valid for the frame they are read for.
    std::string_view levelName;
    std::array<std::string_view, kMenuEntryCount> menuEntries;
    sf::Vector2f menuBarPosition{kMenuBarX, kMenuBarStartY};
    uint8_t fadeAlpha = 0;
};

// Fills the fields the shared game state holds (screen, level, progress, moves left,
// arrows, the code under the block). The caller adds the move budget, the level name, the
// menu entries, the bar position and the fade alpha.
FrameInfo frameInfoFromGameState();

// The objects a frame draws, each naming one drawable of the scene.
enum class Layer {
    TileMap,
    PlayerBlock,
    VisitCounter,
    FlashOverlay,
    CompletionFade,
    Title,
    MenuBar,
    MenuEntry0,  // MenuEntry0 + n is entry n
    MenuEntry1,
    MenuEntry2,
    MenuEntry3,
    MenuEntry4,
    MenuEntry5,
    MenuEntry6,
    SelectionTitle,
    LeftArrow,
    RightArrow,
    LevelName,
    LevelNumber,
    Help,
    MovesLeft,
    // Over the screen's own layers.
    MovesMade,
    NewKindsNote,
    Legend,
};

// Where a screen or an overlay puts what it draws, bottom to top: a drawable of the scene
// by its layer, or one the part keeps itself.
class LayerSink {
public:
    virtual void add(Layer layer) = 0;
    virtual void add(const sf::Drawable& own) = 0;

protected:
    ~LayerSink() = default;
};

// Anything drawn over the board layers: a screen, or an overlay over it. Rewrites the
// per-frame strings, colours and positions of what it draws on the way.
class LayerSource {
public:
    virtual void addLayers(SceneDrawables& scene, const FrameInfo& info, LayerSink& sink) = 0;

protected:
    ~LayerSource() = default;
};

// The layers under every screen: tile map, block, counter label, flash and fade.
void addBoardLayers(SceneDrawables& scene, const FrameInfo& info, LayerSink& sink);

// The moves-left counter, under every screen that shows a level with a move budget.
void addMovesLeft(SceneDrawables& scene, const FrameInfo& info, LayerSink& sink);

// Replaces a text's string only when its bytes (Windows-1252) say something else: an
// unchanged text then costs neither a conversion nor a new layout.
void showText(sf::Text& text, std::string_view bytes);

// The board layers and `screen`'s, bottom to top; the drawables a part keeps itself are
// left out of the list. Needs no graphics context, so tests check the layers without a
// window.
std::vector<Layer> composeFrame(SceneDrawables& scene, const FrameInfo& info,
                                LayerSource& screen);

// True for a layer that would leave no mark on the frame: an overlay at alpha 0 (the flash
// and the fade rest there nearly all the time), or the block put outside the scene. Drawing
// it would still cost a draw call, and an overlay would blend every pixel.
bool leavesNoMark(const SceneDrawables& scene, Layer layer);

// Clears `target` to transparent and draws the board layers, then the layers of each of
// `above` in turn (the shown screen first, then its overlays), but those that leave no
// mark. Composes as composeFrame does, without keeping a list. Call
// applyPublishedEffects(scene) first so the frame shows the workers' latest values.
// Without `withBoard` the board layers are left out: the first of `above` covers them.
void drawFrame(sf::RenderTarget& target, Scene& scene, const FrameInfo& info,
               std::span<LayerSource* const> above, bool withBoard = true);

} // namespace velmora
