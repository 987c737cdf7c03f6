#include "app/screens/selection_screen.h"

#include "app/input/key_bindings.h"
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
    bothLayouts(Key::Return, SelectionAction::StartLevel),
    bothLayouts(Key::M, SelectionAction::ToggleMute),
    bothLayouts(Key::Left, SelectionAction::PreviousLevel),
    bothLayouts(Key::Right, SelectionAction::NextLevel),
    bothLayouts(Key::K, SelectionAction::SkipLevel),
    // A gamepad: A as Return, the d-pad and the stick as the arrows.
    onPad(PadButton::A, SelectionAction::StartLevel),
    onPad(PadButton::Left, SelectionAction::PreviousLevel),
    onPad(PadButton::Right, SelectionAction::NextLevel),
    // The records overview, on a key the selection leaves unused.
    bothLayouts(Key::Tab, SelectionAction::ShowRecords),
};

// Where a click steps the choice: around each arrow as it rests at (130..170, 45..85) and
// (790..830, 45..85), with room for its bob, whether it is drawn or not. A click anywhere
// else on the board plays the level shown.
const sf::FloatRect kLeftArrowArea{105.f, 30.f, 95.f, 70.f};
const sf::FloatRect kRightArrowArea{760.f, 30.f, 95.f, 70.f};

class SelectionScreen final : public ActingPart<SelectionAction> {
public:
    bool shownWhen(Screen named) const override { return named == Screen::Selection; }

    std::optional<SelectionAction> actionFor(Input input, KeyboardLayout layout) const override {
        return actionIn(kBindings, input, layout);
    }

    std::optional<SelectionAction> actionAt(Input click, sf::Vector2f at, KeyboardLayout) const override {
        if (click != Input::mouse(sf::Mouse::Left)) return std::nullopt;
        if (kLeftArrowArea.contains(at)) return SelectionAction::PreviousLevel;
        if (kRightArrowArea.contains(at)) return SelectionAction::NextLevel;
        return SelectionAction::StartLevel;
    }

    void perform(SelectionAction action, const KeyTargets& targets) override {
        switch (action) {
        case SelectionAction::StartLevel: confirmSelection(); break;
        case SelectionAction::ToggleMute: toggleMute(targets.audio); break;
        case SelectionAction::PreviousLevel: stepSelectionLeft(); break;
        case SelectionAction::NextLevel: stepSelectionRight(); break;
        case SelectionAction::SkipLevel: requestSkip(); break;
        case SelectionAction::ShowRecords: openRecordsOverview(); break;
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

ActingPart<SelectionAction>& selectionScreen() {
    static SelectionScreen screen;
    return screen;
}

} // namespace velmora
