#include "app/selection_screen.h"

#include "app/records_overview.h"
#include "levels/level_flow.h"
#include "levels/selection.h"
#include "render/hud_text.h"

#include <array>

namespace velmora {
namespace {

using Key = sf::Keyboard::Key;

// Only the arrow keys step the choice; the move letters of play do nothing here.
constexpr std::array kBindings{
    bothLayouts(Key::Return, Action::StartLevel),
    bothLayouts(Key::M, Action::ToggleMute),
    bothLayouts(Key::Left, Action::PreviousLevel),
    bothLayouts(Key::Right, Action::NextLevel),
    bothLayouts(Key::K, Action::SkipLevel),
    // An addition on a key the specification leaves unused: the records overview.
    bothLayouts(Key::Tab, Action::ShowRecords),
};

class SelectionScreen final : public ScreenPart {
public:
    bool shownWhen(Screen named) const override { return named == Screen::Selection; }

    Action actionFor(Input input, KeyboardLayout layout) const override {
        return actionIn(kBindings, input, layout);
    }

    void perform(Action action, const KeyTargets& targets) override {
        switch (action) {
        case Action::StartLevel: confirmSelection(); break;
        case Action::ToggleMute: toggleMute(targets.audio); break;
        case Action::PreviousLevel: stepSelectionLeft(); break;
        case Action::NextLevel: stepSelectionRight(); break;
        case Action::SkipLevel: requestSkip(); break;
        case Action::ShowRecords: openRecordsOverview(); break;
        default: break;
        }
    }

    // The title in place of the level's name, the arrows whose flags are set, the moves
    // left. The level number is kept up to date though not drawn.
    void addLayers(SceneDrawables& scene, const FrameInfo& info, LayerSink& sink) override {
        showText(scene.selectionTitleText, selectionTitle(info.currentLevel));
        sink.add(Layer::SelectionTitle);
        showText(scene.levelNumberText, levelNumber(info.currentLevel));
        if (info.leftArrowShown) sink.add(Layer::LeftArrow);
        if (info.rightArrowShown) sink.add(Layer::RightArrow);
        addMovesLeft(scene, info, sink);
    }
};

} // namespace

ScreenPart& selectionScreen() {
    static SelectionScreen screen;
    return screen;
}

} // namespace velmora
