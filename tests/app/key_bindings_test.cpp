#include "app/input/key_bindings.h"

#include "app/screens/screens.h"

#include <gtest/gtest.h>

#include <array>

namespace velmora {
namespace {

using Key = sf::Keyboard::Key;
using A = Action;

// What `key` does on the screen the game's variables name.
Action actionFor(Key key, KeyboardLayout layout, Screen screen) {
    return screenShownFor(screen).actionFor(Input::key(key), layout);
}

// One row per key: what it does in the menu, the selection and play, first with the
// AZERTY layout, then with QWERTY.
struct Row {
    Key key;
    std::array<Action, 3> azerty;
    std::array<Action, 3> qwerty;
};

constexpr std::array kExpected{
    Row{Key::Return, {A::ActivateEntry, A::StartLevel, A::None}, {A::ActivateEntry, A::StartLevel, A::None}},
    Row{Key::M, {A::ToggleMute, A::ToggleMute, A::ToggleMute}, {A::ToggleMute, A::ToggleMute, A::ToggleMute}},
    Row{Key::Escape, {A::ResumeAtProgress, A::None, A::LeaveLevel}, {A::ResumeAtProgress, A::None, A::LeaveLevel}},
    Row{Key::Down, {A::CursorDown, A::None, A::MoveDown}, {A::CursorDown, A::None, A::MoveDown}},
    Row{Key::Up, {A::CursorUp, A::None, A::MoveUp}, {A::CursorUp, A::None, A::MoveUp}},
    Row{Key::Left, {A::None, A::PreviousLevel, A::MoveLeft}, {A::None, A::PreviousLevel, A::MoveLeft}},
    Row{Key::Right, {A::None, A::NextLevel, A::MoveRight}, {A::None, A::NextLevel, A::MoveRight}},
    Row{Key::S, {A::None, A::None, A::MoveDown}, {A::None, A::None, A::MoveDown}},
    Row{Key::D, {A::None, A::None, A::MoveRight}, {A::None, A::None, A::MoveRight}},
    Row{Key::Z, {A::None, A::None, A::MoveUp}, {A::None, A::None, A::None}},
    Row{Key::W, {A::None, A::None, A::None}, {A::None, A::None, A::MoveUp}},
    Row{Key::Q, {A::None, A::None, A::MoveLeft}, {A::None, A::None, A::None}},
    Row{Key::A, {A::None, A::None, A::None}, {A::None, A::None, A::MoveLeft}},
    Row{Key::R, {A::None, A::None, A::RestartLevel}, {A::None, A::None, A::RestartLevel}},
    Row{Key::K, {A::None, A::SkipLevel, A::SkipLevel}, {A::None, A::SkipLevel, A::SkipLevel}},
    // The aids, in play only, on keys the game otherwise leaves unused.
    Row{Key::Backspace, {A::None, A::None, A::Undo}, {A::None, A::None, A::Undo}},
    Row{Key::U, {A::None, A::None, A::Undo}, {A::None, A::None, A::Undo}},
    Row{Key::H, {A::None, A::None, A::Hint}, {A::None, A::None, A::Hint}},
    Row{Key::Y, {A::None, A::None, A::Redo}, {A::None, A::None, A::Redo}},
    // The custom levels, from the menu only.
    Row{Key::F2, {A::ShowCustomLevels, A::None, A::None}, {A::ShowCustomLevels, A::None, A::None}},
    // Keys the game does not use.
    Row{Key::X, {A::None, A::None, A::None}, {A::None, A::None, A::None}},
    Row{Key::Space, {A::None, A::None, A::None}, {A::None, A::None, A::None}},
    Row{Key::Num1, {A::None, A::None, A::None}, {A::None, A::None, A::None}},
};

constexpr std::array kScreens{Screen::Menu, Screen::Selection, Screen::Play};

TEST(KeyBindings, EveryKeyOnEveryScreenWithBothLayouts) {
    for (const Row& row : kExpected) {
        for (size_t s = 0; s < kScreens.size(); ++s) {
            EXPECT_EQ(actionFor(row.key, KeyboardLayout::Azerty, kScreens[s]), row.azerty[s])
                << "key " << row.key << ", AZERTY, screen " << s;
            EXPECT_EQ(actionFor(row.key, KeyboardLayout::Qwerty, kScreens[s]), row.qwerty[s])
                << "key " << row.key << ", QWERTY, screen " << s;
        }
    }
}

Action padActionFor(PadButton button, KeyboardLayout layout, Screen screen) {
    return screenShownFor(screen).actionFor(Input::pad(button), layout);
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
        for (Screen screen : kScreens)
            for (KeyboardLayout layout : {KeyboardLayout::Azerty, KeyboardLayout::Qwerty})
                EXPECT_EQ(padActionFor(row.button, layout, screen), actionFor(row.key, layout, screen))
                    << "pad button " << static_cast<int>(row.button) << ", screen "
                    << static_cast<int>(screen);
}

TEST(KeyBindings, AMouseButtonIsNoKey) {
    for (Screen screen : kScreens)
        for (sf::Mouse::Button button : {sf::Mouse::Left, sf::Mouse::Right, sf::Mouse::Middle})
            EXPECT_EQ(screenShownFor(screen).actionFor(Input::mouse(button), KeyboardLayout::Azerty),
                      A::None);
}

} // namespace
} // namespace velmora
