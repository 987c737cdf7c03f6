// The keys of play: without a binding of the player's they are exactly the game's own on
// both layouts; a key bound anew does its action alone, and a key another action has, or
// one the game keeps, is refused.
#include "app/options/controls.h"

#include "app/screens/play_screen.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace velmora {
namespace {

using Key = sf::Keyboard::Key;

// Every key the game binds in play, and the layout each belongs to (both when absent).
std::optional<PlayAction> ownAction(Key key, KeyboardLayout layout) {
    const bool azerty = layout == KeyboardLayout::Azerty;
    using P = PlayAction;
    // Keys that mean the same on both layouts. The table is written out here instead of being read
    // from the controls, so a changed default shows up as a failure.
    const std::map<Key, PlayAction> both{
        {Key::Up, P::MoveUp},         {Key::Down, P::MoveDown},     {Key::Left, P::MoveLeft},
        {Key::Right, P::MoveRight},   {Key::S, P::MoveDown},        {Key::D, P::MoveRight},
        {Key::R, P::RestartLevel},    {Key::K, P::SkipLevel},       {Key::M, P::ToggleMute},
        {Key::Escape, P::LeaveLevel}, {Key::F1, P::ShowLegend},     {Key::Backspace, P::Undo},
        {Key::U, P::Undo},            {Key::H, P::Hint},            {Key::Y, P::Redo},
        {Key::V, P::ShowSolution},    {Key::B, P::BackToWinnable},
    };
    if (const auto found = both.find(key); found != both.end()) return found->second;
    // Only these two actions have a letter that moves with the layout. On Azerty, Z moves up and W
    // falls through to no action; on Qwerty it is the other way round.
    if (key == (azerty ? Key::Z : Key::W)) return P::MoveUp;
    if (key == (azerty ? Key::Q : Key::A)) return P::MoveLeft;
    return std::nullopt;
}

TEST(Controls, WithoutBindingsPlayHasTheGamesOwnKeysOnBothLayouts) {
    // playScreen() is given no Controls, so it reads shared bindings; resetting them first keeps
    // the result independent of what ran before.
    resetControls();
    for (const KeyboardLayout layout : {KeyboardLayout::Azerty, KeyboardLayout::Qwerty})
        for (int code = 0; code < Key::KeyCount; ++code) {
            // The sweep covers every key code from 0 up to KeyCount, so a key that should do
            // nothing is checked as well as the bound ones. Key::Unknown is -1 and stays outside
            // it.
            const auto key = static_cast<Key>(code);
            EXPECT_EQ(playScreen().actionFor(Input::key(key), layout), ownAction(key, layout))
                << "key " << code << " layout " << static_cast<int>(layout);
        }
    // A is listed with no action, so a default added to it would fail here.
    const std::map<PadButton, std::optional<PlayAction>> pad{
        {PadButton::B, PlayAction::LeaveLevel}, {PadButton::Start, PlayAction::LeaveLevel},
        {PadButton::Back, PlayAction::RestartLevel}, {PadButton::X, PlayAction::Undo},
        {PadButton::Y, PlayAction::Hint},       {PadButton::Up, PlayAction::MoveUp},
        {PadButton::Down, PlayAction::MoveDown}, {PadButton::Left, PlayAction::MoveLeft},
        {PadButton::Right, PlayAction::MoveRight}, {PadButton::A, std::nullopt},
    };
    for (const auto& [button, action] : pad)
        EXPECT_EQ(playScreen().actionFor(Input::pad(button), KeyboardLayout::Azerty), action);
}

TEST(Controls, AKeyBoundAnewDoesItsActionAloneAndTakesItFromTheDefaults) {
    Controls c;
    bind(c, 0, Input::key(Key::I));  // move up
    // bind takes H away from row 9 without asking; the check for a clash is separate, in
    // bindRefusal.
    bind(c, 7, Input::key(Key::H));  // undo, on the hint's own key
    EXPECT_EQ(controlledAction(c, Input::key(Key::I), KeyboardLayout::Azerty), PlayAction::MoveUp);
    EXPECT_EQ(controlledAction(c, Input::key(Key::Up), KeyboardLayout::Azerty), std::nullopt);
    EXPECT_EQ(controlledAction(c, Input::key(Key::Z), KeyboardLayout::Azerty), std::nullopt);
    EXPECT_EQ(controlledAction(c, Input::key(Key::H), KeyboardLayout::Azerty), PlayAction::Undo);
    EXPECT_EQ(controlledAction(c, Input::key(Key::U), KeyboardLayout::Azerty), std::nullopt);
    EXPECT_TRUE(keysOf(c, 9, KeyboardLayout::Azerty).empty());  // the hint lost its key
    EXPECT_EQ(padOf(c, 0), PadButton::Up);  // the pad keeps its own

    // Keys and pad buttons are held apart: the hint gains X here, and undo, which had X by
    // default, is left with no button although it keeps H.
    bind(c, 9, Input::pad(PadButton::X));  // hint on undo's button
    EXPECT_EQ(padOf(c, 7), std::nullopt);
    EXPECT_EQ(controlledAction(c, Input::pad(PadButton::X), KeyboardLayout::Azerty), PlayAction::Hint);
}

// A refusal has two forms: takenBy names the row that already has the input, or is empty when the
// game keeps that input for itself. Escape on row 5 is refused with no row named, while M names
// row 6.
TEST(Controls, AKeyTakenOrKeptIsRefused) {
    const Controls none;
    struct Case {
        // The action being given a new input, by the same row numbers as in bind.
        std::size_t row;
        Input input;
        KeyboardLayout layout;
        bool refused;
        std::optional<std::size_t> takenBy;
    };
    // The first two cases differ only by layout: Q is move left on Azerty, so row 2 holds it, but
    // on Qwerty that letter is A and Q is free.
    const Case cases[] = {
        {0, Input::key(Key::Q), KeyboardLayout::Azerty, true, 2},  // move left's letter
        {0, Input::key(Key::Q), KeyboardLayout::Qwerty, false, {}},
        {0, Input::key(Key::Z), KeyboardLayout::Azerty, false, {}},  // its own key again
        {5, Input::key(Key::M), KeyboardLayout::Azerty, true, 6},
        {5, Input::key(Key::Escape), KeyboardLayout::Azerty, true, {}},
        {5, Input::key(Key::F11), KeyboardLayout::Azerty, true, {}},
        {5, Input::key(Key::Unknown), KeyboardLayout::Azerty, true, {}},
        {5, Input::pad(PadButton::B), KeyboardLayout::Azerty, true, {}},
        {5, Input::pad(PadButton::Start), KeyboardLayout::Azerty, true, {}},
        {5, Input::pad(PadButton::X), KeyboardLayout::Azerty, true, 7},
        {5, Input::pad(PadButton::A), KeyboardLayout::Azerty, false, {}},
        {5, Input::mouse(sf::Mouse::Left), KeyboardLayout::Azerty, true, {}},
    };
    for (const Case& c : cases) {
        // bindRefusal only answers and none is const, so each case is judged against the default
        // bindings, whatever the order of the cases.
        const std::optional<BindRefusal> refusal = bindRefusal(none, c.row, c.input, c.layout);
        EXPECT_EQ(refusal.has_value(), c.refused) << c.row << " " << c.input.code;
        // takenBy exists only within a refusal, so an accepted input has nothing more to compare.
        if (refusal) {
            EXPECT_EQ(refusal->takenBy, c.takenBy) << c.row << " " << c.input.code;
        }
    }
}

} // namespace
} // namespace velmora
