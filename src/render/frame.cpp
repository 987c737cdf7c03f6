#include "render/frame.h"

#include "core/board.h"
#include "core/game_state.h"
#include "core/windows1252.h"
#include "render/hud_text.h"
#include "render/scene_data.h"

namespace velmora {
namespace {

// The label sits just right of and above the block's top-left corner.
constexpr Point kCounterOffset{11.f, -6.f};
// Shown on entry 1 in both languages once a level was reached.
constexpr const char* kLevelSelectionEntry = "Selection de niveau";

Layer menuEntryLayer(std::size_t entry) {
    return static_cast<Layer>(static_cast<std::size_t>(Layer::MenuEntry0) + entry);
}

// A text's string is replaced only when its bytes say something else: an unchanged text
// then costs neither a conversion nor a new layout.
void showText(sf::Text& text, std::string_view bytes) {
    if (!sameText(text.getString(), bytes)) text.setString(fromWindows1252(bytes));
}

// Each compose step hands its layers, bottom to top, to `add`.
template <class AddLayer>
void addBoardLayers(SceneDrawables& scene, const FrameInfo& info, AddLayer& add) {
    add(Layer::TileMap);
    add(Layer::PlayerBlock);

    scene.visitCounterText.setPosition(scene.playerBlock.getPosition() +
                                       kCounterOffset.vector());
    showText(scene.visitCounterText, counterLabel(info.codeUnderBlock));
    add(Layer::VisitCounter);

    add(Layer::FlashOverlay);
    sf::Color fade = scene.completionFade.getFillColor();
    fade.a = info.fadeAlpha;
    scene.completionFade.setFillColor(fade);
    add(Layer::CompletionFade);
}

template <class AddLayer>
void addMenuLayer(SceneDrawables& scene, const FrameInfo& info, AddLayer& add) {
    add(Layer::Title);
    scene.menuBar.setPosition(info.menuBarPosition);
    add(Layer::MenuBar);

    const bool levelReached = info.progress != -1;
    for (std::size_t entry = 0; entry < scene.menuEntries.size(); ++entry)
        showText(scene.menuEntries[entry], levelReached && entry == 1
                                               ? std::string_view(kLevelSelectionEntry)
                                               : info.menuEntries[entry]);
    if (levelReached) add(Layer::MenuEntry0);
    for (std::size_t entry = 1; entry < scene.menuEntries.size(); ++entry)
        add(menuEntryLayer(entry));
}

template <class AddLayer>
void addLevelLayer(SceneDrawables& scene, const FrameInfo& info, AddLayer& add) {
    const bool selecting = info.screen == Screen::Selection;
    if (selecting) {
        showText(scene.selectionTitleText, selectionTitle(info.currentLevel));
        add(Layer::SelectionTitle);
    } else {
        showText(scene.levelNameText, info.levelName);
        add(Layer::LevelName);
    }

    showText(scene.levelNumberText, levelNumber(info.currentLevel));
    if (selecting) {
        if (info.leftArrowShown) add(Layer::LeftArrow);
        if (info.rightArrowShown) add(Layer::RightArrow);
    } else {
        add(Layer::LevelNumber);
        add(Layer::Help);
    }

    if (info.moveBudget > 0) {
        showText(scene.movesLeftText, movesLeftString(info.movesLeft));
        scene.movesLeftText.setFillColor(info.movesLeft == 0 ? kRed.color() : kWhite.color());
        add(Layer::MovesLeft);
    }
}

template <class AddLayer>
void compose(SceneDrawables& scene, const FrameInfo& info, AddLayer& add) {
    addBoardLayers(scene, info, add);
    if (info.screen == Screen::Menu)
        addMenuLayer(scene, info, add);
    else
        addLevelLayer(scene, info, add);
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

template <class AddLayer>
void addAidLayers(const FrameInfo& info, AddLayer& add) {
    if (info.screen == Screen::Selection) {
        add(Layer::SelectionName);
        add(Layer::SelectionRecord);
        if (info.recordStarred) add(Layer::RecordStar);
    } else if (info.screen == Screen::Play) {
        add(Layer::MovesMade);
        if (info.newKindsNoteShown) add(Layer::NewKindsNote);
        if (info.legendShown) add(Layer::Legend);
    }
}

} // namespace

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
    std::vector<Layer> layers;
    auto add = [&layers](Layer layer) { layers.push_back(layer); };
    compose(scene, info, add);
    return layers;
}

std::vector<Layer> aidLayers(const FrameInfo& info) {
    std::vector<Layer> layers;
    auto add = [&layers](Layer layer) { layers.push_back(layer); };
    addAidLayers(info, add);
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
    target.clear(sf::Color::Transparent);
    // Each layer is drawn as soon as it is composed: the frame keeps no list of its own.
    auto draw = [&](Layer layer) {
        if (!leavesNoMark(scene, layer)) target.draw(drawableOf(scene, layer));
    };
    compose(scene, info, draw);
    addAidLayers(info, draw);
}

} // namespace velmora
