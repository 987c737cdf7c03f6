#include "render/frame.h"

#include "core/board.h"
#include "core/game_state.h"
#include "render/hud_text.h"
#include "render/latin1.h"
#include "render/scene_data.h"

namespace velmora {
namespace {

// The label sits just right of and above the block's top-left corner.
constexpr Point kCounterOffset{11.f, -6.f};
// Shown on entry 1 in both languages once a level was reached.
constexpr const char* kLevelSelectionEntry = "Selection de niveau";

using Layers = std::vector<const sf::Drawable*>;

void addBoardLayers(Scene& scene, const FrameInfo& info, Layers& layers) {
    layers.push_back(&scene.tileMap);
    layers.push_back(&scene.playerBlock);

    scene.visitCounterText.setPosition(scene.playerBlock.getPosition() +
                                       kCounterOffset.vector());
    scene.visitCounterText.setString(counterLabel(info.codeUnderBlock));
    layers.push_back(&scene.visitCounterText);

    layers.push_back(&scene.flashOverlay);
    sf::Color fade = scene.completionFade.getFillColor();
    fade.a = info.fadeAlpha;
    scene.completionFade.setFillColor(fade);
    layers.push_back(&scene.completionFade);
}

void addMenuLayer(Scene& scene, const FrameInfo& info, Layers& layers) {
    layers.push_back(&scene.titleText);
    scene.menuBar.setPosition(info.menuBarPosition);
    layers.push_back(&scene.menuBar);

    for (std::size_t entry = 0; entry < scene.menuEntries.size(); ++entry)
        scene.menuEntries[entry].setString(fromLatin1(info.menuEntries[entry]));
    const bool levelReached = info.progress != -1;
    if (levelReached) {
        layers.push_back(&scene.menuEntries[0]);
        scene.menuEntries[1].setString(kLevelSelectionEntry);
    }
    for (std::size_t entry = 1; entry < scene.menuEntries.size(); ++entry)
        layers.push_back(&scene.menuEntries[entry]);
}

void addLevelLayer(Scene& scene, const FrameInfo& info, Layers& layers) {
    const bool selecting = info.screen == Screen::Selection;
    if (selecting) {
        scene.selectionTitleText.setString(selectionTitle(info.currentLevel));
        layers.push_back(&scene.selectionTitleText);
    } else {
        scene.levelNameText.setString(fromLatin1(info.levelName));
        layers.push_back(&scene.levelNameText);
    }

    scene.levelNumberText.setString(levelNumber(info.currentLevel));
    if (selecting) {
        if (info.leftArrowShown) layers.push_back(&scene.leftArrow);
        if (info.rightArrowShown) layers.push_back(&scene.rightArrow);
    } else {
        layers.push_back(&scene.levelNumberText);
        layers.push_back(&scene.helpText);
    }

    if (info.moveBudget > 0) {
        scene.movesLeftText.setString(movesLeftString(info.movesLeft));
        scene.movesLeftText.setFillColor(info.movesLeft == 0 ? kRed.color() : kWhite.color());
        layers.push_back(&scene.movesLeftText);
    }
}

} // namespace

Screen screenShown(int32_t level, bool selecting) {
    if (level == -1) return Screen::Menu;
    return selecting ? Screen::Selection : Screen::Play;
}

FrameInfo frameInfoFromGameState() {
    FrameInfo info;
    info.currentLevel = currentLevel.load();
    info.screen = screenShown(info.currentLevel, selectionOpen.load());
    info.progress = progress.load();
    info.movesLeft = movesLeft.load();
    info.codeUnderBlock = cellCode(playerCell.load());
    info.leftArrowShown = leftArrowShown.load();
    info.rightArrowShown = rightArrowShown.load();
    return info;
}

std::vector<const sf::Drawable*> composeFrame(Scene& scene, const FrameInfo& info) {
    Layers layers;
    addBoardLayers(scene, info, layers);
    if (info.screen == Screen::Menu)
        addMenuLayer(scene, info, layers);
    else
        addLevelLayer(scene, info, layers);
    return layers;
}

void drawFrame(sf::RenderTarget& target, Scene& scene, const FrameInfo& info) {
    const auto layers = composeFrame(scene, info);
    target.clear(sf::Color::Transparent);
    for (const sf::Drawable* layer : layers) target.draw(*layer);
}

} // namespace velmora
