#include "app/screens/menu_screen.h"

#include "app/custom_levels/custom_levels_screen.h"
#include "app/input/key_bindings.h"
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
    bothLayouts(Key::Return, MenuAction::ActivateEntry),
    bothLayouts(Key::M, MenuAction::ToggleMute),
    bothLayouts(Key::Escape, MenuAction::ResumeAtProgress),
    bothLayouts(Key::Down, MenuAction::CursorDown),
    bothLayouts(Key::Up, MenuAction::CursorUp),
    // The custom levels, on a key the menu leaves unused; the menu draws nothing of them.
    bothLayouts(Key::F2, MenuAction::ShowCustomLevels),
    // The options, on another such key.
    bothLayouts(Key::F3, MenuAction::ShowOptions),
    // A gamepad: A as Return, B and Start as Escape, the d-pad and the stick as the arrows.
    onPad(PadButton::A, MenuAction::ActivateEntry),
    onPad(PadButton::B, MenuAction::ResumeAtProgress),
    onPad(PadButton::Start, MenuAction::ResumeAtProgress),
    onPad(PadButton::Down, MenuAction::CursorDown),
    onPad(PadButton::Up, MenuAction::CursorUp),
};

// Shown on entry 1 in both languages once a level was reached.
constexpr std::string_view kLevelSelectionEntry = "Selection de niveau";

Layer menuEntryLayer(std::size_t entry) {
    return static_cast<Layer>(static_cast<std::size_t>(Layer::MenuEntry0) + entry);
}

void playIfAsked(const KeyTargets& targets, MenuOutcome outcome) {
    if (outcome == MenuOutcome::PlaySelectSound) playSelectSound(targets.audio);
}

class MenuScreen final : public ActingPart<MenuAction> {
public:
    bool shownWhen(Screen named) const override { return named == Screen::Menu; }

    std::optional<MenuAction> actionFor(Input input, KeyboardLayout layout) const override {
        return actionIn(kBindings, input, layout);
    }

    // A left click on an entry carries it out as Return does: pointing at it has already
    // highlighted it (handlePress points before it dispatches).
    std::optional<MenuAction> actionAt(Input click, sf::Vector2f at, KeyboardLayout) const override {
        if (click != Input::mouse(sf::Mouse::Left) || !menuEntryAt(at)) return std::nullopt;
        return MenuAction::ActivateEntry;
    }

    // The entry under the pointer is highlighted as Up and Down would, with their sound,
    // once each time the highlight moves to another entry.
    void pointAt(sf::Vector2f at, const KeyTargets& targets) override {
        if (const std::optional<int32_t> entry = menuEntryAt(at))
            playIfAsked(targets, pointMenuCursorAt(*entry));
    }

    void perform(MenuAction action, const KeyTargets& targets) override {
        switch (action) {
        case MenuAction::ActivateEntry:
            if (activateMenuEntry(targets.windowSize) == MenuOutcome::Quit) targets.quit();
            break;
        case MenuAction::ToggleMute: toggleMute(targets.audio); break;
        case MenuAction::ResumeAtProgress: quickResume(); break;
        case MenuAction::CursorUp: playIfAsked(targets, moveMenuCursorUp()); break;
        case MenuAction::CursorDown: playIfAsked(targets, moveMenuCursorDown()); break;
        case MenuAction::ShowCustomLevels: openCustomLevels(); break;
        case MenuAction::ShowOptions: openOptions(); break;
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

ActingPart<MenuAction>& menuScreen() {
    static MenuScreen screen;
    return screen;
}

} // namespace velmora
