#include "app/screens/selection_screen.h"

#include "app/overlays/records_overview.h"
#include "player/level_flow.h"
#include "player/selection.h"
#include "render/panels/hud_text.h"

#include <SFML/Graphics/Rect.hpp>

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
    // A gamepad: A as Return, the d-pad and the stick as the arrows.
    onPad(PadButton::A, Action::StartLevel),
    onPad(PadButton::Left, Action::PreviousLevel),
    onPad(PadButton::Right, Action::NextLevel),
    // The records overview, on a key the selection leaves unused.
    bothLayouts(Key::Tab, Action::ShowRecords),
};

// Where a click steps the choice: around each arrow as it rests at (130..170, 45..85) and
// (790..830, 45..85), with room for its bob, whether it is drawn or not. A click anywhere
// else on the board plays the level shown.
const sf::FloatRect kLeftArrowArea{105.f, 30.f, 95.f, 70.f};
const sf::FloatRect kRightArrowArea{760.f, 30.f, 95.f, 70.f};

class SelectionScreen final : public ScreenPart {
public:
    bool shownWhen(Screen named) const override { return named == Screen::Selection; }

    Action actionFor(Input input, KeyboardLayout layout) const override {
        return actionIn(kBindings, input, layout);
    }

    Action actionAt(Input click, sf::Vector2f at, KeyboardLayout) const override {
        if (click != Input::mouse(sf::Mouse::Left)) return Action::None;
        if (kLeftArrowArea.contains(at)) return Action::PreviousLevel;
        if (kRightArrowArea.contains(at)) return Action::NextLevel;
        return Action::StartLevel;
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
