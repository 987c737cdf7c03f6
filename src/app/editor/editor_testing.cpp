#include "app/editor/editor_testing.h"

#include "app/editor/editor_session.h"
#include "player/level_flow.h"

namespace velmora {
namespace {

class EditorTestingOverlay final : public ScreenPart {
public:
    bool shownOver(const ScreenPart& screen) const override {
        return editor::isTesting() && screen.shownWhen(Screen::Play);
    }

    Action actionFor(Input input, KeyboardLayout) const override {
        const bool back = input == Input::key(sf::Keyboard::Escape) || input == Input::pad(PadButton::B) ||
                          input == Input::pad(PadButton::Start);
        if (!back) return Action::None;
        // A won level's fade runs to its end, then the editor comes back by itself.
        return completionFadeAlpha > 0 ? Action::Ignore : Action::EditorAction;
    }

    void perform(Action action, const KeyTargets&) override {
        if (action == Action::EditorAction) editor::endTest();
    }

    void addLayers(SceneDrawables&, const FrameInfo&, LayerSink&) override {}
};

} // namespace

ScreenPart& editorTestingOverlay() {
    static EditorTestingOverlay overlay;
    return overlay;
}

} // namespace velmora
