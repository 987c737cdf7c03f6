/*
 * Shows the number of moves made while its extra is on and a level is in play. update() compares
 * the count and language with those the text was last built from and rewrites it only on a change;
 * addLayers() adds the layer for it.
 */
#include "app/overlays/moves_counter_overlay.h"

#include "app/options/extras.h"
#include "app/overlays/overlay_wording.h"
#include "core/move/move_count.h"
#include "player/settings.h"
#include "render/panels/overlay_texts.h"

#include <optional>

namespace velmora {
namespace {

// What the shown text was built from; a change rebuilds it.
struct MovesShown {
    int32_t moves;
    Language language;
    bool operator==(const MovesShown&) const = default;
};

class MovesCounterOverlay final : public ScreenPart {
public:
    bool shownOver(const ScreenPart& shown) const override {
        return extraOn(Extra::MovesCounter) && shown.shownWhen(Screen::Play);
    }

    void update(Scene& scene, const FrameInfo&, const ScreenPart&) override {
        const MovesShown now{movesMade(), settings.language};
        if (state.shownFor == now) return;
        state.shownFor = now;
        showMovesMade(scene, movesMadeLine(now.language, now.moves));
    }

    void addLayers(SceneDrawables&, const FrameInfo&, LayerSink& sink) override {
        sink.add(Layer::MovesMade);
    }

    // With shownFor empty the next update() writes the text again, even for the same count and
    // language.
    void reset() override { state = {}; }

private:
    struct State {
        std::optional<MovesShown> shownFor;
    } state;
};

} // namespace

ScreenPart& movesCounterOverlay() {
    static MovesCounterOverlay overlay;
    return overlay;
}

} // namespace velmora
