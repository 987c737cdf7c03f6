#include "app/legend.h"

#include "app/overlay_wording.h"
#include "app/play_screen.h"
#include "core/tile_kinds.h"
#include "levels/settings.h"

#include <vector>

namespace velmora {
namespace {

struct LegendState {
    bool shown = false;
    bool built = false;  // since it last opened
} legend;

void buildLegend(Scene& scene) {
    const Language language = settings.language;
    std::vector<LegendRow> rows;
    for (const KindSeen& seen : kindsSeen(boardCodes()))
        rows.push_back({seen.code, legendLine(language, seen)});
    scene.legend.build(scene.gameFont, legendTitle(language), rows,
                       tileSheetPath(settings.alternativeColours));
}

class LegendOverlay final : public ScreenPart {
public:
    bool shownOver(const ScreenPart&) const override { return legend.shown; }

    // Any key closes it, and goes no further: the level underneath never sees it.
    Action actionFor(Input, KeyboardLayout) const override { return Action::CloseOverlay; }
    void perform(Action, const KeyTargets&) override { hideLegend(); }

    // The legend belongs to the level in play: a fade, the menu or another level closes it.
    // It is built once each time it opens, from the board as it is then.
    void update(Scene& scene, const FrameInfo& info, const ScreenPart& screen) override {
        if (&screen != &playScreen() || info.fadeAlpha > 0) hideLegend();
        if (!legend.shown || legend.built) return;
        buildLegend(scene);
        legend.built = true;
    }

    void addLayers(SceneDrawables&, const FrameInfo&, LayerSink& sink) override {
        sink.add(Layer::Legend);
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
