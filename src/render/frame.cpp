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

using Layers = std::vector<Layer>;

Layer menuEntryLayer(std::size_t entry) {
    return static_cast<Layer>(static_cast<std::size_t>(Layer::MenuEntry0) + entry);
}

void addBoardLayers(SceneDrawables& scene, const FrameInfo& info, Layers& layers) {
    layers.push_back(Layer::TileMap);
    layers.push_back(Layer::PlayerBlock);

    scene.visitCounterText.setPosition(scene.playerBlock.getPosition() +
                                       kCounterOffset.vector());
    scene.visitCounterText.setString(counterLabel(info.codeUnderBlock));
    layers.push_back(Layer::VisitCounter);

    layers.push_back(Layer::FlashOverlay);
    sf::Color fade = scene.completionFade.getFillColor();
    fade.a = info.fadeAlpha;
    scene.completionFade.setFillColor(fade);
    layers.push_back(Layer::CompletionFade);
}

void addMenuLayer(SceneDrawables& scene, const FrameInfo& info, Layers& layers) {
    layers.push_back(Layer::Title);
    scene.menuBar.setPosition(info.menuBarPosition);
    layers.push_back(Layer::MenuBar);

    for (std::size_t entry = 0; entry < scene.menuEntries.size(); ++entry)
        scene.menuEntries[entry].setString(fromLatin1(info.menuEntries[entry]));
    const bool levelReached = info.progress != -1;
    if (levelReached) {
        layers.push_back(Layer::MenuEntry0);
        scene.menuEntries[1].setString(kLevelSelectionEntry);
    }
    for (std::size_t entry = 1; entry < scene.menuEntries.size(); ++entry)
        layers.push_back(menuEntryLayer(entry));
}

void addLevelLayer(SceneDrawables& scene, const FrameInfo& info, Layers& layers) {
    const bool selecting = info.screen == Screen::Selection;
    if (selecting) {
        scene.selectionTitleText.setString(selectionTitle(info.currentLevel));
        layers.push_back(Layer::SelectionTitle);
    } else {
        scene.levelNameText.setString(fromLatin1(info.levelName));
        layers.push_back(Layer::LevelName);
    }

    scene.levelNumberText.setString(levelNumber(info.currentLevel));
    if (selecting) {
        if (info.leftArrowShown) layers.push_back(Layer::LeftArrow);
        if (info.rightArrowShown) layers.push_back(Layer::RightArrow);
    } else {
        layers.push_back(Layer::LevelNumber);
        layers.push_back(Layer::Help);
    }

    if (info.moveBudget > 0) {
        scene.movesLeftText.setString(movesLeftString(info.movesLeft));
        scene.movesLeftText.setFillColor(info.movesLeft == 0 ? kRed.color() : kWhite.color());
        layers.push_back(Layer::MovesLeft);
    }
}

const sf::Drawable& drawableOf(const Scene& scene, Layer layer) {
    switch (layer) {
    case Layer::TileMap: return scene.tileMap;
    case Layer::PlayerBlock: return scene.playerBlock;
    case Layer::VisitCounter: return scene.visitCounterText;
    case Layer::FlashOverlay: return scene.flashOverlay;
    case Layer::CompletionFade: return scene.completionFade;
    case Layer::Title: return scene.titleText;
    case Layer::MenuBar: return scene.menuBar;
    case Layer::MenuEntry0:
    case Layer::MenuEntry1:
    case Layer::MenuEntry2:
    case Layer::MenuEntry3:
    case Layer::MenuEntry4:
    case Layer::MenuEntry5:
    case Layer::MenuEntry6:
        return scene.menuEntries[static_cast<std::size_t>(layer) -
                                 static_cast<std::size_t>(Layer::MenuEntry0)];
    case Layer::SelectionTitle: return scene.selectionTitleText;
    case Layer::LeftArrow: return scene.leftArrow;
    case Layer::RightArrow: return scene.rightArrow;
    case Layer::LevelName: return scene.levelNameText;
    case Layer::LevelNumber: return scene.levelNumberText;
    case Layer::Help: return scene.helpText;
    case Layer::MovesLeft: return scene.movesLeftText;
    case Layer::SelectionName: return scene.selectionNameText;
    case Layer::SelectionRecord: return scene.selectionRecordText;
    case Layer::RecordStar: return scene.recordStar;
    case Layer::MovesMade: return scene.movesMadeText;
    case Layer::NewKindsNote: return scene.newKindsText;
    case Layer::Legend: return scene.legend;
    }
    return scene.tileMap;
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

std::vector<Layer> composeFrame(SceneDrawables& scene, const FrameInfo& info) {
    Layers layers;
    addBoardLayers(scene, info, layers);
    if (info.screen == Screen::Menu)
        addMenuLayer(scene, info, layers);
    else
        addLevelLayer(scene, info, layers);
    return layers;
}

std::vector<Layer> aidLayers(const FrameInfo& info) {
    Layers layers;
    if (info.screen == Screen::Selection) {
        layers = {Layer::SelectionName, Layer::SelectionRecord};
        if (info.recordStarred) layers.push_back(Layer::RecordStar);
    } else if (info.screen == Screen::Play) {
        layers.push_back(Layer::MovesMade);
        if (info.newKindsNoteShown) layers.push_back(Layer::NewKindsNote);
        if (info.legendShown) layers.push_back(Layer::Legend);
    }
    return layers;
}

bool leavesNoMark(const SceneDrawables& scene, Layer layer) {
    switch (layer) {
    case Layer::FlashOverlay: return scene.flashOverlay.getFillColor().a == 0;
    case Layer::CompletionFade: return scene.completionFade.getFillColor().a == 0;
    default: return false;
    }
}

void drawFrame(sf::RenderTarget& target, Scene& scene, const FrameInfo& info) {
    auto layers = composeFrame(scene, info);
    const auto aids = aidLayers(info);
    layers.insert(layers.end(), aids.begin(), aids.end());
    target.clear(sf::Color::Transparent);
    for (const Layer layer : layers)
        if (!leavesNoMark(scene, layer)) target.draw(drawableOf(scene, layer));
}

} // namespace velmora
