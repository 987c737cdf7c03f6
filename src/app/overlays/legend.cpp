#include "app/overlays/legend.h"

#include "app/overlays/how_to_play.h"
#include "app/overlays/legend_rows.h"
#include "app/options/controls.h"
#include "app/screens/acting_part.h"
#include "app/overlays/overlay_wording.h"
#include "core/game_state.h"
#include "core/tiles/tile_kinds.h"
#include "levels/builtin/catalogue.h"
#include "player/settings.h"

#include <optional>

namespace velmora {
namespace {

struct LegendState {
    bool shown = false;
    bool built = false;  // since it last opened
} legend;

// The moves-left counter is drawn over the legend at its place in play: the rows leave
// the height of its line free, a little more than its character size.
LegendGap countdownGap(const Scene& scene) {
    constexpr float kLineSlack = 8.f;
    const float top = scene.movesLeftText.getPosition().y;
    return {top, top + static_cast<float>(scene.movesLeftText.getCharacterSize()) + kLineSlack};
}

void buildLegend(Scene& scene) {
    const Language language = settings.language;
    const int32_t level = currentLevel.load();
    const std::optional<int32_t> countdown =
        level >= 0 && moveBudget(level) > 0 ? std::optional<int32_t>(movesLeft.load()) : std::nullopt;
    scene.legend.build(scene.gameFont, legendTitle(language),
                       legendRows(language, boardCodes(), countdown), legendKeyLines(language),
                       tileSheetPath(settings.alternativeColours),
                       countdown ? std::optional<LegendGap>(countdownGap(scene)) : std::nullopt);
}

enum class LegendAction { Close, CloseForHowToPlay };

class LegendOverlay final : public ActingPart<LegendAction> {
public:
    bool shownOver(const ScreenPart&) const override { return legend.shown; }

    // Any key, click or pad button closes it, and goes no further: the level underneath
    // never sees it. The legend's key (F1) turns it into how to play. The mute key (M) is
    // not taken: it mutes in every screen, so it reaches play and the legend stays.
    std::optional<LegendAction> actionFor(Input input, KeyboardLayout layout) const override {
        const std::optional<PlayAction> inPlay = controlledAction(currentControls(), input, layout);
        if (inPlay == PlayAction::ToggleMute) return std::nullopt;
        return inPlay == PlayAction::ShowLegend ? LegendAction::CloseForHowToPlay : LegendAction::Close;
    }
    void perform(LegendAction action, const KeyTargets&) override {
        hideLegend();
        if (action == LegendAction::CloseForHowToPlay) showHowToPlay();
    }

    // The legend belongs to the level in play: a fade, the menu or another level closes it.
    // It is built once each time it opens, from the board as it is then.
    void update(Scene& scene, const FrameInfo& info, const ScreenPart& screen) override {
        if (!screen.shownWhen(Screen::Play) || info.fadeAlpha > 0) hideLegend();
        if (!legend.shown || legend.built) return;
        buildLegend(scene);
        legend.built = true;
    }

    // The countdown level's moves left stays in sight over the panel, where play draws it.
    void addLayers(SceneDrawables& scene, const FrameInfo& info, LayerSink& sink) override {
        sink.add(Layer::Legend);
        addMovesLeft(scene, info, sink);
    }

    void reset() override { legend = {}; }
};

} // namespace

bool legendShown() { return legend.shown; }
void showLegend() { legend.shown = true; }
void hideLegend() { legend = {}; }

ScreenPart& legendOverlay() {
    static LegendOverlay overlay;
    return overlay;
}

} // namespace velmora
