#pragma once
// Composing one frame: the board layers, then the layer of the screen that is shown.
#include "core/game_state.h"
#include "render/scene.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Vector2.hpp>

#include <array>
#include <cstdint>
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
    // Drawn over the specified layers (aidLayers); their texts are set when they change.
    bool recordStarred = false;        // the selected level was finished in par
    bool newKindsNoteShown = false;
    bool legendShown = false;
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
    // Over the specified layers.
    SelectionName,
    SelectionRecord,
    RecordStar,
    MovesMade,
    NewKindsNote,
    Legend,
};

// Rewrites the per-frame strings, colours and positions and lists what to draw, bottom to
// top. Needs no graphics context, so tests check the layers without a window.
std::vector<Layer> composeFrame(SceneDrawables& scene, const FrameInfo& info);

// What the records, the moves counter, the note on new tiles and the legend add on top of
// the composed frame, bottom to top. Their strings are not touched here.
std::vector<Layer> aidLayers(const FrameInfo& info);

// True for a layer that would leave no mark on the frame: an overlay at alpha 0 (the flash
// and the fade rest there nearly all the time). Drawing it would still blend every pixel.
bool leavesNoMark(const SceneDrawables& scene, Layer layer);

// Clears `target` to transparent and draws the composed layers, then the aid layers, but
// those that leave no mark. Composes as composeFrame and aidLayers do, without keeping the
// lists. Call
// applyPublishedEffects(scene) first so the frame shows the workers' latest values.
void drawFrame(sf::RenderTarget& target, Scene& scene, const FrameInfo& info);

} // namespace velmora
