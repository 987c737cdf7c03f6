// The keys of play: without a binding of the player's they are exactly the game's own on
// both layouts; a key bound anew does its action alone, and a key another action has, or
// one the game keeps, is refused.
#include "app/options/controls.h"

#include "app/screens/play_screen.h"

#include <gtest/gtest.h>

#include <map>

namespace velmora {
namespace {

using Key = sf::Keyboard::Key;

// Every key the game binds in play, and the layout each belongs to (both when absent).
Action ownAction(Key key, KeyboardLayout layout) {
    const bool azerty = layout == KeyboardLayout::Azerty;
    const std::map<Key, Action> both{
        {Key::Up, Action::MoveUp},       {Key::Down, Action::MoveDown},  {Key::Left, Action::MoveLeft},
        {Key::Right, Action::MoveRight}, {Key::S, Action::MoveDown},     {Key::D, Action::MoveRight},
        {Key::R, Action::RestartLevel},  {Key::K, Action::SkipLevel},    {Key::M, Action::ToggleMute},
        {Key::Escape, Action::LeaveLevel}, {Key::F1, Action::ShowLegend}, {Key::Backspace, Action::Undo},
        {Key::U, Action::Undo},          {Key::H, Action::Hint},         {Key::Y, Action::Redo},
    };
    if (const auto found = both.find(key); found != both.end()) return found->second;
    if (key == (azerty ? Key::Z : Key::W)) return Action::MoveUp;
    if (key == (azerty ? Key::Q : Key::A)) return Action::MoveLeft;
    return Action::None;
}

TEST(Controls, WithoutBindingsPlayHasTheGamesOwnKeysOnBothLayouts) {
    resetControls();
    for (const KeyboardLayout layout : {KeyboardLayout::Azerty, KeyboardLayout::Qwerty})
        for (int code = 0; code < Key::KeyCount; ++code) {
            const auto key = static_cast<Key>(code);
            EXPECT_EQ(playScreen().actionFor(Input::key(key), layout), ownAction(key, layout))
                << "key " << code << " layout " << static_cast<int>(layout);
        }
    const std::map<PadButton, Action> pad{
        {PadButton::B, Action::LeaveLevel}, {PadButton::Start, Action::LeaveLevel},
        {PadButton::Back, Action::RestartLevel}, {PadButton::X, Action::Undo},
        {PadButton::Y, Action::Hint},       {PadButton::Up, Action::MoveUp},
        {PadButton::Down, Action::MoveDown}, {PadButton::Left, Action::MoveLeft},
        {PadButton::Right, Action::MoveRight}, {PadButton::A, Action::None},
    };
    for (const auto& [button, action] : pad)
        EXPECT_EQ(playScreen().actionFor(Input::pad(button), KeyboardLayout::Azerty), action);
}

TEST(Controls, AKeyBoundAnewDoesItsActionAloneAndTakesItFromTheDefaults) {
    Controls c;
    bind(c, 0, Input::key(Key::I));  // move up
    bind(c, 7, Input::key(Key::H));  // undo, on the hint's own key
    EXPECT_EQ(controlledAction(c, Input::key(Key::I), KeyboardLayout::Azerty), Action::MoveUp);
    EXPECT_EQ(controlledAction(c, Input::key(Key::Up), KeyboardLayout::Azerty), Action::None);
    EXPECT_EQ(controlledAction(c, Input::key(Key::Z), KeyboardLayout::Azerty), Action::None);
    EXPECT_EQ(controlledAction(c, Input::key(Key::H), KeyboardLayout::Azerty), Action::Undo);
    EXPECT_EQ(controlledAction(c, Input::key(Key::U), KeyboardLayout::Azerty), Action::None);
    EXPECT_TRUE(keysOf(c, 9, KeyboardLayout::Azerty).empty());  // the hint lost its key
    EXPECT_EQ(padOf(c, 0), PadButton::Up);  // the pad keeps its own

    bind(c, 9, Input::pad(PadButton::X));  // hint on undo's button
    EXPECT_EQ(padOf(c, 7), std::nullopt);
    EXPECT_EQ(controlledAction(c, Input::pad(PadButton::X), KeyboardLayout::Azerty), Action::Hint);
}

TEST(Controls, AKeyTakenOrKeptIsRefused) {
    const Controls none;
    struct Case {
        std::size_t row;
        Input input;
        KeyboardLayout layout;
        bool refused;
        std::optional<std::size_t> takenBy;
    };
    const Case cases[] = {
        {0, Input::key(Key::Q), KeyboardLayout::Azerty, true, 2},  // move left's letter
        {0, Input::key(Key::Q), KeyboardLayout::Qwerty, false, {}},
        {0, Input::key(Key::Z), KeyboardLayout::Azerty, false, {}},  // its own key again
        {5, Input::key(Key::M), KeyboardLayout::Azerty, true, 6},
        {5, Input::key(Key::Escape), KeyboardLayout::Azerty, true, {}},
        {5, Input::key(Key::F11), KeyboardLayout::Azerty, true, {}},
        {5, Input::key(Key::Unknown), KeyboardLayout::Azerty, true, {}},
        {5, Input::pad(PadButton::B), KeyboardLayout::Azerty, true, {}},
        {5, Input::pad(PadButton::X), KeyboardLayout::Azerty, true, 7},
        {5, Input::pad(PadButton::A), KeyboardLayout::Azerty, false, {}},
        {5, Input::mouse(sf::Mouse::Left), KeyboardLayout::Azerty, true, {}},
    };
    for (const Case& c : cases) {
        const std::optional<BindRefusal> refusal = bindRefusal(none, c.row, c.input, c.layout);
        EXPECT_EQ(refusal.has_value(), c.refused) << c.row << " " << c.input.code;
        if (refusal) {
            EXPECT_EQ(refusal->takenBy, c.takenBy) << c.row << " " << c.input.code;
        }
    }
}

} // namespace
} // namespace velmora
