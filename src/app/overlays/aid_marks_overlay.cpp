/*
 * Turns the current state of the aids into marks over the level in play. build() prepares them
 * with the game font; after that addLayers() takes a fresh view of the aids each time and passes
 * on the drawables composeAidOverlay() returns for it, so nothing here has to be told of a change.
 */
#include "app/overlays/aid_marks_overlay.h"

#include "app/aids/aids.h"
#include "app/aids/notice_text.h"
#include "app/overlays/legend.h"
#include "app/options/controls.h"
#include "app/options/extras.h"
#include "app/options/key_names.h"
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
        // Comes after the dead-end notice so that it replaces it when both apply: there is one
        // notice, and the last one set stays.
        if (aid.lostPress) shown.notice = aids::lostPressNotice(settings.language, aid.lostPress->press,
                                                                 aid.lostPress->key, backKeyLabel());
        shown.hint = aid.hint;
        shown.thinking = aid.thinking;
        shown.blockCell = playerCell.load();
        return shown;
    }

    // The first key that takes the board back before the losing press now.
    static std::string backKeyLabel() {
        // A row for the action with no key bound is passed over; when no row gives a key, the
        // label is a dash.
        for (std::size_t row = 0; row < kControlCount; ++row) {
            if (kControlRows[row].action != PlayAction::BackToWinnable) continue;
            const auto keys = keysOf(currentControls(), row, settings.keyboardLayout);
            if (!keys.empty()) return keyLabel(keys.front(), settings.language);
        }
        return "-";
    }

    AidOverlay marks;
};

} // namespace

ScreenPart& aidMarksOverlay() {
    static AidMarksOverlay overlay;
    return overlay;
}

} // namespace velmora
