#include "app/input/key_bindings.h"

#include "app/screens/menu_screen.h"
#include "app/screens/play_screen.h"
#include "app/screens/selection_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace velmora {
namespace {

using Key = sf::Keyboard::Key;
using MA = MenuAction;
using SA = SelectionAction;
using PA = PlayAction;

// What an input does in the menu, the selection and play (nothing where a screen leaves it
// unbound).
struct OnScreens {
    std::optional<MenuAction> menu;
    std::optional<SelectionAction> selection;
    std::optional<PlayAction> play;
    bool operator==(const OnScreens&) const = default;
};

OnScreens onScreens(Input input, KeyboardLayout layout) {
    return {menuScreen().actionFor(input, layout), selectionScreen().actionFor(input, layout),
            playScreen().actionFor(input, layout)};
}

void expectOnScreens(Input input, KeyboardLayout layout, const OnScreens& expected) {
    const OnScreens actual = onScreens(input, layout);
    const char* named = layout == KeyboardLayout::Azerty ? "AZERTY" : "QWERTY";
    EXPECT_EQ(actual.menu, expected.menu) << "input " << input.code << ", " << named << ", menu";
    EXPECT_EQ(actual.selection, expected.selection) << "input " << input.code << ", " << named << ", selection";
    EXPECT_EQ(actual.play, expected.play) << "input " << input.code << ", " << named << ", play";
}

// One row per key: what it does in the menu, the selection and play, first with the
// AZERTY layout, then with QWERTY.
struct Row {
    Key key;
    OnScreens azerty;
    OnScreens qwerty;
};

constexpr std::array kExpected{
    Row{Key::Return, {MA::ActivateEntry, SA::StartLevel, {}}, {MA::ActivateEntry, SA::StartLevel, {}}},
    Row{Key::M, {MA::ToggleMute, SA::ToggleMute, PA::ToggleMute}, {MA::ToggleMute, SA::ToggleMute, PA::ToggleMute}},
    Row{Key::Escape, {MA::ResumeAtProgress, {}, PA::LeaveLevel}, {MA::ResumeAtProgress, {}, PA::LeaveLevel}},
    Row{Key::Down, {MA::CursorDown, {}, PA::MoveDown}, {MA::CursorDown, {}, PA::MoveDown}},
    Row{Key::Up, {MA::CursorUp, {}, PA::MoveUp}, {MA::CursorUp, {}, PA::MoveUp}},
    Row{Key::Left, {{}, SA::PreviousLevel, PA::MoveLeft}, {{}, SA::PreviousLevel, PA::MoveLeft}},
    Row{Key::Right, {{}, SA::NextLevel, PA::MoveRight}, {{}, SA::NextLevel, PA::MoveRight}},
    Row{Key::S, {{}, {}, PA::MoveDown}, {{}, {}, PA::MoveDown}},
    Row{Key::D, {{}, {}, PA::MoveRight}, {{}, {}, PA::MoveRight}},
    Row{Key::Z, {{}, {}, PA::MoveUp}, {{}, {}, {}}},
    Row{Key::W, {{}, {}, {}}, {{}, {}, PA::MoveUp}},
    Row{Key::Q, {{}, {}, PA::MoveLeft}, {{}, {}, {}}},
    Row{Key::A, {{}, {}, {}}, {{}, {}, PA::MoveLeft}},
    Row{Key::R, {{}, {}, PA::RestartLevel}, {{}, {}, PA::RestartLevel}},
    Row{Key::K, {{}, SA::SkipLevel, PA::SkipLevel}, {{}, SA::SkipLevel, PA::SkipLevel}},
    // The aids, in play only, on keys the game otherwise leaves unused.
    Row{Key::Backspace, {{}, {}, PA::Undo}, {{}, {}, PA::Undo}},
    Row{Key::U, {{}, {}, PA::Undo}, {{}, {}, PA::Undo}},
    Row{Key::H, {{}, {}, PA::Hint}, {{}, {}, PA::Hint}},
    Row{Key::Y, {{}, {}, PA::Redo}, {{}, {}, PA::Redo}},
    // The custom levels, from the menu only.
    Row{Key::F2, {MA::ShowCustomLevels, {}, {}}, {MA::ShowCustomLevels, {}, {}}},
    // Keys the game does not use.
    Row{Key::X, {}, {}},
    Row{Key::Space, {}, {}},
    Row{Key::Num1, {}, {}},
};

TEST(KeyBindings, EveryKeyOnEveryScreenWithBothLayouts) {
    for (const Row& row : kExpected) {
        expectOnScreens(Input::key(row.key), KeyboardLayout::Azerty, row.azerty);
        expectOnScreens(Input::key(row.key), KeyboardLayout::Qwerty, row.qwerty);
    }
}

// The gamepad's buttons act as keys: the d-pad and stick as the arrows, A as Return, B and
// Start as Escape, Back as R, X as Backspace (undo), Y as H (hint); on every screen and
// with both layouts they do exactly what their key does.
TEST(KeyBindings, EachPadButtonDoesWhatItsKeyDoes) {
    const struct {
        PadButton button;
        Key key;
    } rows[] = {{PadButton::Up, Key::Up},       {PadButton::Down, Key::Down},
                {PadButton::Left, Key::Left},   {PadButton::Right, Key::Right},
                {PadButton::A, Key::Return},    {PadButton::B, Key::Escape},
                {PadButton::Start, Key::Escape}, {PadButton::Back, Key::R},
                {PadButton::X, Key::Backspace}, {PadButton::Y, Key::H}};
    for (const auto& row : rows)
        for (KeyboardLayout layout : {KeyboardLayout::Azerty, KeyboardLayout::Qwerty})
            expectOnScreens(Input::pad(row.button), layout, onScreens(Input::key(row.key), layout));
}

TEST(KeyBindings, AMouseButtonIsNoKey) {
    for (sf::Mouse::Button button : {sf::Mouse::Left, sf::Mouse::Right, sf::Mouse::Middle})
        expectOnScreens(Input::mouse(button), KeyboardLayout::Azerty, {});
}

} // namespace
} // namespace velmora
