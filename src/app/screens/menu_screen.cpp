#include "app/screens/menu_screen.h"

#include "app/custom_levels/custom_levels_screen.h"
#include "app/screens/menu.h"
#include "app/options/options_screen.h"
#include "player/progress.h"

#include <array>
#include <optional>
#include <string_view>

namespace velmora {
namespace {

using Key = sf::Keyboard::Key;

constexpr std::array kBindings{
    bothLayouts(Key::Return, Action::ActivateEntry),
    bothLayouts(Key::M, Action::ToggleMute),
    bothLayouts(Key::Escape, Action::ResumeAtProgress),
    bothLayouts(Key::Down, Action::CursorDown),
    bothLayouts(Key::Up, Action::CursorUp),
    // The custom levels, on a key the menu leaves unused; the menu draws nothing of them.
    bothLayouts(Key::F2, Action::ShowCustomLevels),
    // The options, on another such key.
    bothLayouts(Key::F3, Action::ShowOptions),
    // A gamepad: A as Return, B and Start as Escape, the d-pad and the stick as the arrows.
    onPad(PadButton::A, Action::ActivateEntry),
    onPad(PadButton::B, Action::ResumeAtProgress),
    onPad(PadButton::Start, Action::ResumeAtProgress),
    onPad(PadButton::Down, Action::CursorDown),
    onPad(PadButton::Up, Action::CursorUp),
};

// Shown on entry 1 in both languages once a level was reached.
constexpr std::string_view kLevelSelectionEntry = "Selection de niveau";

Layer menuEntryLayer(std::size_t entry) {
    return static_cast<Layer>(static_cast<std::size_t>(Layer::MenuEntry0) + entry);
}

void playIfAsked(const KeyTargets& targets, MenuOutcome outcome) {
    if (outcome == MenuOutcome::PlaySelectSound) playSelectSound(targets.audio);
}

class MenuScreen final : public ScreenPart {
public:
    bool shownWhen(Screen named) const override { return named == Screen::Menu; }

    Action actionFor(Input input, KeyboardLayout layout) const override {
        return actionIn(kBindings, input, layout);
    }

    // A left click on an entry carries it out as Return does: pointing at it has already
    // highlighted it (handlePress points before it dispatches).
    Action actionAt(Input click, sf::Vector2f at, KeyboardLayout) const override {
        if (click != Input::mouse(sf::Mouse::Left) || !menuEntryAt(at)) return Action::None;
        return Action::ActivateEntry;
    }

    // The entry under the pointer is highlighted as Up and Down would, with their sound,
    // once each time the highlight moves to another entry.
    void pointAt(sf::Vector2f at, const KeyTargets& targets) override {
        if (const std::optional<int32_t> entry = menuEntryAt(at))
            playIfAsked(targets, pointMenuCursorAt(*entry));
    }

    void perform(Action action, const KeyTargets& targets) override {
        switch (action) {
        case Action::ActivateEntry:
            if (activateMenuEntry(targets.windowSize) == MenuOutcome::Quit) targets.quit();
            break;
        case Action::ToggleMute: toggleMute(targets.audio); break;
        case Action::ResumeAtProgress: quickResume(); break;
        case Action::CursorUp: playIfAsked(targets, moveMenuCursorUp()); break;
        case Action::CursorDown: playIfAsked(targets, moveMenuCursorDown()); break;
        case Action::ShowCustomLevels: openCustomLevels(); break;
        case Action::ShowOptions: openOptions(); break;
        default: break;
        }
    }

    // Title, bar, then the entries; Continue only once a level was reached.
    void addLayers(SceneDrawables& scene, const FrameInfo& info, LayerSink& sink) override {
        sink.add(Layer::Title);
        scene.menuBar.setPosition(info.menuBarPosition);
        sink.add(Layer::MenuBar);

        const bool levelReached = info.progress != -1;
        for (std::size_t entry = 0; entry < scene.menuEntries.size(); ++entry)
            showText(scene.menuEntries[entry],
                     levelReached && entry == 1 ? kLevelSelectionEntry : info.menuEntries[entry]);
        if (levelReached) sink.add(Layer::MenuEntry0);
        for (std::size_t entry = 1; entry < scene.menuEntries.size(); ++entry)
            sink.add(menuEntryLayer(entry));
    }
};

} // namespace

ScreenPart& menuScreen() {
    static MenuScreen screen;
    return screen;
}

} // namespace velmora
