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

// Lists the scene's layers, bottom to top; a part's own drawables are not the scene's.
class LayerList final : public LayerSink {
public:
    void add(Layer layer) override { layers.push_back(layer); }
    void add(const sf::Drawable&) override {}
    std::vector<Layer> layers;
};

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
    case Layer::MovesMade: return scene.movesMadeText;
    case Layer::NewKindsNote: return scene.newKindsText;
    case Layer::Legend: return scene.legend;
    }
    return scene.tileMap;
}

// Draws each layer as soon as it is composed: the frame keeps no list of its own.
class LayerPainter final : public LayerSink {
public:
    LayerPainter(sf::RenderTarget& target, const Scene& scene) : target_(target), scene_(scene) {}
    void add(Layer layer) override {
        if (!leavesNoMark(scene_, layer)) target_.draw(drawableOf(scene_, layer));
    }
    void add(const sf::Drawable& own) override { target_.draw(own); }

private:
    sf::RenderTarget& target_;
    const Scene& scene_;
};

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

void showText(sf::Text& text, std::string_view bytes) {
    if (!sameText(text.getString(), bytes)) text.setString(fromWindows1252(bytes));
}

void addBoardLayers(SceneDrawables& scene, const FrameInfo& info, LayerSink& sink) {
    sink.add(Layer::TileMap);
    sink.add(Layer::PlayerBlock);

    scene.visitCounterText.setPosition(scene.playerBlock.getPosition() +
                                       kCounterOffset.vector());
    showText(scene.visitCounterText, counterLabel(info.codeUnderBlock));
    sink.add(Layer::VisitCounter);

    sink.add(Layer::FlashOverlay);
    sf::Color fade = scene.completionFade.getFillColor();
    fade.a = info.fadeAlpha;
    scene.completionFade.setFillColor(fade);
    sink.add(Layer::CompletionFade);
}

void addMovesLeft(SceneDrawables& scene, const FrameInfo& info, LayerSink& sink) {
    if (info.moveBudget <= 0) return;
    showText(scene.movesLeftText, movesLeftString(info.movesLeft));
    scene.movesLeftText.setFillColor(info.movesLeft == 0 ? kRed.color() : kWhite.color());
    sink.add(Layer::MovesLeft);
}

std::vector<Layer> composeFrame(SceneDrawables& scene, const FrameInfo& info,
                                LayerSource& screen) {
    LayerList list;
    addBoardLayers(scene, info, list);
    screen.addLayers(scene, info, list);
    return list.layers;
}

bool leavesNoMark(const SceneDrawables& scene, Layer layer) {
    switch (layer) {
    case Layer::FlashOverlay: return scene.flashOverlay.getFillColor().a == 0;
    case Layer::CompletionFade: return scene.completionFade.getFillColor().a == 0;
    default: return false;
    }
}

void drawFrame(sf::RenderTarget& target, Scene& scene, const FrameInfo& info,
               std::span<LayerSource* const> above, bool withBoard) {
    target.clear(sf::Color::Transparent);
    LayerPainter painter(target, scene);
    if (withBoard) addBoardLayers(scene, info, painter);
    for (LayerSource* part : above) part->addLayers(scene, info, painter);
}

} // namespace velmora
