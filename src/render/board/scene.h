#pragma once
// Every object the frame draws, created once at start-up and kept for the whole run.
// Workers never touch these: they publish plain values (core/game_state.h,
// render/board/effects_state.h) that applyPublishedEffects copies on before each frame.
#include "render/panels/legend_panel.h"
#include "render/board/tile_map.h"
#include "render/still_layers.h"


#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <array>
#include <string>

namespace velmora {

inline constexpr int kMenuEntryCount = 7;

// The menu bar's place on entry N is (kMenuBarX, kMenuBarTop + N x kMenuEntryStep); it
// starts on entry 1, New game.
inline constexpr float kMenuBarX = 35.f;
inline constexpr float kMenuBarTop = 126.f;
inline constexpr float kMenuEntryStep = 64.f;
inline constexpr float kMenuBarWidth = 700.f;
inline constexpr float kMenuBarStartY = kMenuBarTop + kMenuEntryStep;

// The drawables that need no graphics context (SFML ties every texture to one), so the
// frame's composition and the effects can be checked without a window.
struct SceneDrawables {
    SceneDrawables();
    // The texts point at gameFont: a copy would dangle.
    SceneDrawables(const SceneDrawables&) = delete;
    SceneDrawables& operator=(const SceneDrawables&) = delete;

    sf::RectangleShape playerBlock;
    sf::RectangleShape flashOverlay;
    sf::RectangleShape completionFade;
    sf::VertexArray leftArrow;
    sf::VertexArray rightArrow;
    sf::RectangleShape menuBar;
    sf::Font gameFont;

    sf::Text selectionTitleText;
    sf::Text visitCounterText;
    sf::Text helpText;
    sf::Text movesLeftText;
    sf::Text titleText;
    sf::Text levelNameText;
    std::array<sf::Text, kMenuEntryCount> menuEntries;
    sf::Text levelNumberText;

    // Beyond the fourteen texts: moves and the note on new tiles (overlay_texts.h).
    sf::Text movesMadeText;
    sf::Text newKindsText;
};

// The whole scene: the drawables and the two textures, which need a graphics context.
struct Scene : SceneDrawables {
    sf::Texture menuTexture;
    TileMap tileMap;
    LegendPanel legend;
    // The picture of the layers that keep still between frames (the menu's).
    StillLayers stillLayers;
};

// Start-up builds the scene in these steps, in this order; each is separate because the
// start-up sequence interleaves them with its own steps.
// Overlays, fade and the two selection arrows at rest.
void buildShapes(SceneDrawables& scene);
// The font every text uses; a missing font only leaves the texts without glyphs.
void loadGameFont(SceneDrawables& scene);
// The fourteen texts: string, font, size, colour and position, in creation order.
void buildTexts(SceneDrawables& scene);
// The orange menu bar over menu.png at the place of entry 1; a missing picture is ignored.
void buildMenuBar(Scene& scene);
// The block, white, at its start-up position.
void buildPlayerBlock(SceneDrawables& scene);
// Both selection arrows `offset` units towards the centre from their rest places.
void placeArrows(SceneDrawables& scene, int offset);

// (Re)loads the tile map from the sheet at `path` with 32 x 32 tiles; false when the sheet
// cannot be read (the game cannot go on without it).
bool loadTileMap(Scene& scene, const char* path);
// Why the sheet at `path` could not be loaded, for the message the game ends with.
std::string tileSheetProblem(const char* path);

// The tile sheet of the colours setting.
const char* tileSheetPath(bool alternativeColours);

} // namespace velmora
