#include "app/overlays/aid_marks_overlay.h"

#include "app/aids/aids.h"
#include "app/aids/notice_text.h"
#include "app/overlays/legend.h"
#include "app/options/extras.h"
#include "core/game_state.h"
#include "player/settings.h"
#include "render/panels/aid_overlay.h"

namespace velmora {
namespace {

class AidMarksOverlay final : public ScreenPart {
public:
    void build(const Scene& scene) override { buildAidOverlay(marks, scene.gameFont); }

    bool shownOver(const ScreenPart& shown) const override {
        return shown.shownWhen(Screen::Play) && !legendShown();
    }

    void addLayers(SceneDrawables&, const FrameInfo&, LayerSink& sink) override {
        for (const sf::Drawable* mark : composeAidOverlay(marks, view())) sink.add(*mark);
    }

private:
    static AidOverlayView view() {
        AidOverlayView shown;
        const aids::AidView aid = aids::view(aids::Clock::now());
        // Unasked only as an extra; H on a lost level always answers with it.
        if (aid.deadEndAsked || (aid.deadEnd && extraOn(Extra::DeadEndNotice)))
            shown.notice = aids::deadEndNotice(settings.language);
        shown.hint = aid.hint;
        shown.thinking = aid.thinking;
        shown.blockCell = playerCell.load();
        return shown;
    }

    AidOverlay marks;
};

} // namespace

ScreenPart& aidMarksOverlay() {
    static AidMarksOverlay overlay;
    return overlay;
}

} // namespace velmora
