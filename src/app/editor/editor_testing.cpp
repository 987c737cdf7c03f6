#include "app/editor/editor_testing.h"

#include "app/editor/editor_session.h"
#include "app/screens/acting_part.h"
#include "player/level_flow.h"

namespace velmora {
namespace {

enum class TestingAction {
    BackToEditor,
    Wait,  // taken, and nothing done: a won level's fade runs to its end
};

class EditorTestingOverlay final : public ActingPart<TestingAction> {
public:
    bool shownOver(const ScreenPart& screen) const override {
        return editor::isTesting() && screen.shownWhen(Screen::Play);
    }

    std::optional<TestingAction> actionFor(Input input, KeyboardLayout) const override {
        const bool back = input == Input::key(sf::Keyboard::Escape) || input == Input::pad(PadButton::B) ||
                          input == Input::pad(PadButton::Start);
        if (!back) return std::nullopt;
        // A won level's fade runs to its end, then the editor comes back by itself.
        return completionFadeAlpha > 0 ? TestingAction::Wait : TestingAction::BackToEditor;
    }

    void perform(TestingAction action, const KeyTargets&) override {
        if (action == TestingAction::BackToEditor) editor::endTest();
    }

    void addLayers(SceneDrawables&, const FrameInfo&, LayerSink&) override {}
};

} // namespace

ScreenPart& editorTestingOverlay() {
    static EditorTestingOverlay overlay;
    return overlay;
}

} // namespace velmora
