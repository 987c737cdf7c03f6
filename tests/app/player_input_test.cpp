// The one input mapping: window events in, presses and pointed places out.
#include "app/input/player_input.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// A 600 x 400 window showing the 960 x 640 scene: each pixel is 1.6 scene units.
sf::Vector2f throughView(sf::Vector2i pixel) {
    // The window is smaller than the scene by the same factor both ways, 960 / 600 = 640 / 400 =
    // 1.6, so pixel (100, 50) becomes (160, 80). The casts are needed because braces refuse a
    // narrowing from int to float.
    return {static_cast<float>(pixel.x) * 1.6f, static_cast<float>(pixel.y) * 1.6f};
}

// One mapping serves all the reads of a test, so modifiers and pad directions held in one event
// still count in the next. GoogleTest builds a new fixture for each test, which starts again with
// nothing held.
class PlayerInputTest : public ::testing::Test {
protected:
    // Time is given in milliseconds after start instead of taken from the real clock, so a repeat
    // can be checked at its exact moment without sleeping. Tests that don't depend on time leave
    // it at 0.
    PlayerInput read(const sf::Event& event, int millis = 0) {
        return mapping.read(event, throughView, start + std::chrono::milliseconds(millis));
    }

    InputMapping mapping;
    InputMapping::Clock::time_point start{std::chrono::seconds(1000)};
};

TEST_F(PlayerInputTest, AKeyPressIsAPressOfThatKey) {
    sf::Event event{};
    event.type = sf::Event::KeyPressed;
    event.key.code = sf::Keyboard::Y;
    const PlayerInput input = read(event);
    ASSERT_EQ(input.presses.size(), 1u);
    EXPECT_EQ(input.presses[0].input, Input::key(sf::Keyboard::Y));
    EXPECT_FALSE(input.presses[0].at);
    EXPECT_FALSE(input.pointedAt);
}

TEST_F(PlayerInputTest, AClickIsReadInSceneUnitsThroughTheView) {
    sf::Event event{};
    event.type = sf::Event::MouseButtonPressed;
    event.mouseButton = {sf::Mouse::Right, 100, 50};
    const PlayerInput input = read(event);
    ASSERT_EQ(input.presses.size(), 1u);
    EXPECT_EQ(input.presses[0].input, Input::mouse(sf::Mouse::Right));
    ASSERT_TRUE(input.presses[0].at);
    EXPECT_FLOAT_EQ(input.presses[0].at->x, 160.f);
    EXPECT_FLOAT_EQ(input.presses[0].at->y, 80.f);
}

TEST_F(PlayerInputTest, APointerMoveIsAPlacePointedAtAndNoPress) {
    sf::Event event{};
    event.type = sf::Event::MouseMoved;
    event.mouseMove = {200, 300};
    const PlayerInput input = read(event);
    EXPECT_TRUE(input.presses.empty());
    ASSERT_TRUE(input.pointedAt);
    EXPECT_FLOAT_EQ(input.pointedAt->x, 320.f);
    EXPECT_FLOAT_EQ(input.pointedAt->y, 480.f);
}

// Shift and Ctrl come with a key press in its event; a click's event does not carry them,
// so they are followed through their own presses and releases, and a lost focus lets go.
TEST_F(PlayerInputTest, TheModifiersHeldComeWithEachPress) {
    // Flags and key code are set separately, so an event can say one thing by its flags and
    // another by its key. Callers use presses.at(0) for key presses alone, as a release yields
    // none.
    const auto key = [this](sf::Event::EventType type, sf::Keyboard::Key code, bool shift, bool control) {
        sf::Event event{};
        event.type = type;
        event.key.code = code;
        event.key.shift = shift;
        event.key.control = control;
        return read(event);
    };
    const auto click = [this] {
        sf::Event event{};
        event.type = sf::Event::MouseButtonPressed;
        event.mouseButton = {sf::Mouse::Left, 10, 10};
        return read(event).presses.at(0).held;
    };
    EXPECT_EQ(key(sf::Event::KeyPressed, sf::Keyboard::Right, true, true).presses.at(0).held, (Held{true, true}));
    EXPECT_EQ(key(sf::Event::KeyPressed, sf::Keyboard::Right, false, false).presses.at(0).held, Held{});
    EXPECT_EQ(click(), Held{});
    // The event's own shift flag is still false here, so the click can know of Shift only from the
    // key code. Likewise the release below carries both flags true, yet Shift counts as let go and
    // Control stays.
    key(sf::Event::KeyPressed, sf::Keyboard::LShift, false, false);
    EXPECT_EQ(click(), (Held{true, false}));
    key(sf::Event::KeyPressed, sf::Keyboard::RControl, true, false);
    EXPECT_EQ(click(), (Held{true, true}));
    key(sf::Event::KeyReleased, sf::Keyboard::LShift, true, true);
    EXPECT_EQ(click(), (Held{false, true}));
    // Control is still held at this point and no release of it follows, so the clear state in the
    // next click comes from the lost focus alone.
    sf::Event lost{};
    lost.type = sf::Event::LostFocus;
    read(lost);
    EXPECT_EQ(click(), Held{});
}

// The editor's own: a character typed and a button let go are no presses, so no other
// screen ever sees them.
TEST_F(PlayerInputTest, TypedTextAndAReleasedButtonAreReadApartFromPresses) {
    sf::Event typed{};
    typed.type = sf::Event::TextEntered;
    typed.text.unicode = U'\u00E9';
    PlayerInput input = read(typed);
    EXPECT_TRUE(input.presses.empty());
    EXPECT_EQ(input.typed, U'\u00E9');

    sf::Event released{};
    released.type = sf::Event::MouseButtonReleased;
    released.mouseButton = {sf::Mouse::Left, 100, 50};
    input = read(released);
    EXPECT_TRUE(input.presses.empty());
    ASSERT_TRUE(input.released);
    EXPECT_EQ(input.released->button, sf::Mouse::Left);
    EXPECT_FLOAT_EQ(input.released->at.x, 160.f);
}

TEST_F(PlayerInputTest, EventsOfNoPlayerDeviceSayNothing) {
    for (sf::Event::EventType type : {sf::Event::Closed, sf::Event::GainedFocus, sf::Event::KeyReleased,
                                      sf::Event::MouseButtonReleased, sf::Event::MouseWheelScrolled}) {
        sf::Event event{};
        event.type = type;
        const PlayerInput input = read(event);
        EXPECT_TRUE(input.presses.empty()) << "event " << type;
        EXPECT_FALSE(input.pointedAt) << "event " << type;
    }
}

TEST_F(PlayerInputTest, APadButtonAndAHeldDirectionBecomePresses) {
    sf::Event event{};
    event.type = sf::Event::JoystickButtonPressed;
    event.joystickButton = {0, kPadButtonA};
    PlayerInput input = read(event);
    ASSERT_EQ(input.presses.size(), 1u);
    EXPECT_EQ(input.presses[0].input, Input::pad(PadButton::A));

    event.type = sf::Event::JoystickMoved;
    // 100 is the full deflection of an SFML axis, whose range is -100 to 100.
    event.joystickMove = {0, sf::Joystick::PovX, 100.f};
    input = read(event, 10);
    ASSERT_EQ(input.presses.size(), 1u);
    EXPECT_EQ(input.presses[0].input, Input::pad(PadButton::Right));
    // The direction was read at 10 ms, so its first repeat falls due 10 ms plus kPadRepeatDelay
    // after start. Asking at exactly that moment must already give one press.
    const auto later = start + std::chrono::milliseconds(10) + kPadRepeatDelay;
    const std::vector<Press> again = mapping.repeats(later);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].input, Input::pad(PadButton::Right));

    // The stick is never read back at its centre, so the disconnect itself must drop the held
    // direction; otherwise Right would still be repeating two seconds later.
    event.type = sf::Event::JoystickDisconnected;
    event.joystickConnect = {0};
    EXPECT_TRUE(read(event, 600).presses.empty());
    EXPECT_TRUE(mapping.repeats(later + std::chrono::seconds(2)).empty());
}

} // namespace
} // namespace velmora
