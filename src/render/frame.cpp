#include "render/frame.h"

#include "core/board.h"
#include "core/game_state.h"
#include "files/windows1252.h"
#include "render/panels/hud_text.h"
#include "render/board/scene_data.h"
#include "render/panels/text_batch.h"

#include <array>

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

// The scene's texts, for the layers that are one; nullptr for any other layer.
const sf::Text* textOf(const Scene& scene, Layer layer) {
    return dynamic_cast<const sf::Text*>(&drawableOf(scene, layer));
}

// Whether a text draws as a TextBatch draws it: regular, no outline, placed by a
// translation only (the batch places its glyphs on the processor).
bool batchable(const sf::Text& text) {
    const float* m = text.getTransform().getMatrix();
    return text.getStyle() == sf::Text::Regular && text.getOutlineThickness() == 0.f &&
           text.getFont() != nullptr && m[0] == 1.f && m[1] == 0.f && m[4] == 0.f && m[5] == 1.f;
}

// Layers that change only when the player acts (the menu's title, bar and entries): the
// frame shows them from a picture made once (StillLayers).
bool keepsStill(Layer layer) {
    switch (layer) {
    case Layer::Title:
    case Layer::MenuBar:
    case Layer::MenuEntry0:
    case Layer::MenuEntry1:
    case Layer::MenuEntry2:
    case Layer::MenuEntry3:
    case Layer::MenuEntry4:
    case Layer::MenuEntry5:
    case Layer::MenuEntry6:
        return true;
    default: return false;
    }
}

// Draws each layer as soon as it is composed: the frame keeps no list of its own. Texts
// drawn one after the other in one character size go out as one draw call (the menu's
// entries): each call costs the software renderer far more than the glyphs it draws. A
// text alone draws as itself. Still layers one after the other are drawn the same way but
// shown from their pictures (StillLayers).
class LayerPainter final : public LayerSink {
public:
    LayerPainter(sf::RenderTarget& target, const Scene& scene, StillLayers& still)
        : target_(target), scene_(scene), still_(still) {}
    void add(Layer layer) override {
        if (leavesNoMark(scene_, layer)) return;
        const bool still = keepsStill(layer);
        if (still != stillRun_) {
            flush();
            stillRun_ = still;
        }
        const sf::Text* text = textOf(scene_, layer);
        if (text == nullptr || !batchable(*text)) {
            flushTexts();
            draw(drawableOf(scene_, layer));
            return;
        }
        if (count_ == texts_.size() || (count_ > 0 && !sameRun(*texts_[0], *text))) flushTexts();
        texts_[count_++] = text;
    }
    void add(const sf::Drawable& own) override {
        flush();
        stillRun_ = false;
        target_.draw(own);
    }
    // Draws what is still held; the frame calls it once every layer is added.
    void flush() {
        flushTexts();
        still_.show(target_);
    }

private:
    static bool sameRun(const sf::Text& a, const sf::Text& b) {
        return a.getCharacterSize() == b.getCharacterSize() && a.getFont() == b.getFont();
    }

    // A still layer is one of the scene's texts or its bar.
    void draw(const sf::Drawable& layer) {
        if (!stillRun_) {
            target_.draw(layer);
        } else if (const auto* text = dynamic_cast<const sf::Text*>(&layer)) {
            still_.holdText(*text);
        } else {
            still_.holdShape(dynamic_cast<const sf::Shape&>(layer));
        }
    }

    void flushTexts() {
        if (count_ == 1) draw(*texts_[0]);
        if (count_ > 1 && stillRun_) still_.holdBatch({texts_.data(), count_});
        if (count_ > 1 && !stillRun_) {
            TextBatch batch;
            for (std::size_t i = 0; i < count_; ++i) batch.add(*texts_[i]);
            target_.draw(batch);
        }
        count_ = 0;
    }

    sf::RenderTarget& target_;
    const Scene& scene_;
    StillLayers& still_;
    bool stillRun_ = false;
    std::array<const sf::Text*, 8> texts_{};
    std::size_t count_ = 0;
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
    // Between pulses in the menu the block waits outside the scene, where nothing shows.
    case Layer::PlayerBlock:
        return !scene.playerBlock.getGlobalBounds().intersects(
            {0.f, 0.f, static_cast<float>(kColumns * kTileSize), static_cast<float>(kRows * kTileSize)});
    case Layer::FlashOverlay: return scene.flashOverlay.getFillColor().a == 0;
    case Layer::CompletionFade: return scene.completionFade.getFillColor().a == 0;
    default: return false;
    }
}

void drawFrame(sf::RenderTarget& target, Scene& scene, const FrameInfo& info,
               std::span<LayerSource* const> above, bool withBoard) {
    target.clear(sf::Color::Transparent);
    LayerPainter painter(target, scene, scene.stillLayers);
    if (withBoard) addBoardLayers(scene, info, painter);
    for (LayerSource* part : above) part->addLayers(scene, info, painter);
    painter.flush();
    scene.stillLayers.frameDrawn();
}

} // namespace velmora
