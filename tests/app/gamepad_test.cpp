// The gamepad mapping fed with joystick events and times, as the window would report them.
#include "app/input/gamepad.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

using Kind = PadEvent::Kind;
using ms = std::chrono::milliseconds;
using P = PadButton;

// Drives one Gamepads by hand: the helpers build a PadEvent, stamp it with a made-up time and
// return the presses that come back. Presses arrive by two roads, from feed when an event starts
// one, and from repeats when a frame asks about a direction still held. As time is only an
// argument, seconds of holding are tested without waiting.
class Gamepad : public ::testing::Test {
protected:
    Gamepads::Clock::time_point at(int millis) const { return start + ms(millis); }

    std::vector<PadButton> button(unsigned number, int millis, unsigned pad = 0) {
        PadEvent event{Kind::ButtonPressed};
        event.pad = pad;
        event.button = number;
        return pads.feed(event, at(millis));
    }
    std::vector<PadButton> release(unsigned number, int millis) {
        PadEvent event{Kind::ButtonReleased};
        event.button = number;
        return pads.feed(event, at(millis));
    }
    std::vector<PadButton> axis(sf::Joystick::Axis which, float position, int millis,
                                unsigned pad = 0) {
        PadEvent event{Kind::AxisMoved};
        event.pad = pad;
        event.axis = which;
        event.position = position;
        return pads.feed(event, at(millis));
    }
    std::vector<PadButton> plug(Kind kind, int millis, unsigned pad = 0) {
        PadEvent event{kind};
        event.pad = pad;
        return pads.feed(event, at(millis));
    }
    std::vector<PadButton> repeats(int millis) { return pads.repeats(at(millis)); }

    // Every repeat from `from` to `to`, asked once per 33 ms frame.
    std::vector<PadButton> framesUntil(int from, int to) {
        std::vector<PadButton> pressed;
        // The first frame falls on from itself and the last may stop short of to: 200 to 3000 ends
        // at 2972. The presses are joined without their times, so a caller can check only their
        // number and order.
        for (int t = from; t <= to; t += 33)
            for (PadButton b : repeats(t)) pressed.push_back(b);
        return pressed;
    }

    // GoogleTest builds a new fixture for each test, so no direction or timer is carried over from
    // one test to the next.
    Gamepads pads;
    Gamepads::Clock::time_point start{ms(1'000'000)};
};

using Presses = std::vector<PadButton>;

TEST_F(Gamepad, EachButtonPressesOnceAndItsReleaseNothing) {
    const struct {
        unsigned number;
        PadButton button;
    } rows[] = {{kPadButtonA, P::A}, {kPadButtonB, P::B},       {kPadButtonX, P::X},
                {kPadButtonY, P::Y}, {kPadButtonStart, P::Start}, {kPadButtonBack, P::Back}};
    int t = 0;
    for (const auto& row : rows) {
        EXPECT_EQ(button(row.number, t), Presses{row.button}) << "button " << row.number;
        // Two seconds on, with no release fed yet, the button is still down; only directions
        // repeat.
        EXPECT_EQ(repeats(t + 2000), Presses{}) << "a held button does not repeat";
        EXPECT_EQ(release(row.number, t + 2100), Presses{});
        t += 5000;
    }
}

TEST_F(Gamepad, ButtonsTheGameDoesNotUseDoNothing) {
    // 31 is the highest button number SFML can report, so the top of the range is covered too.
    for (unsigned number : {4u, 5u, 8u, 9u, 10u, 31u}) EXPECT_EQ(button(number, 0), Presses{});
}

TEST_F(Gamepad, TheDpadGivesTheFourDirections) {
    EXPECT_EQ(axis(sf::Joystick::PovX, -100.f, 0), Presses{P::Left});
    // Back at the centre the direction ends without a press of its own, and the next push counts
    // as a new one.
    EXPECT_EQ(axis(sf::Joystick::PovX, 0.f, 50), Presses{});
    EXPECT_EQ(axis(sf::Joystick::PovX, 100.f, 100), Presses{P::Right});
    EXPECT_EQ(axis(sf::Joystick::PovX, 0.f, 150), Presses{});
    EXPECT_EQ(axis(sf::Joystick::PovY, -100.f, 200), Presses{P::Up});
    EXPECT_EQ(axis(sf::Joystick::PovY, 0.f, 250), Presses{});
    EXPECT_EQ(axis(sf::Joystick::PovY, 100.f, 300), Presses{P::Down});
}

TEST_F(Gamepad, TheStickGivesNothingInsideItsDeadZone) {
    EXPECT_EQ(axis(sf::Joystick::X, kPadDeadZone - 1.f, 0), Presses{});
    EXPECT_EQ(axis(sf::Joystick::Y, -(kPadDeadZone - 1.f), 10), Presses{});
    EXPECT_EQ(framesUntil(20, 2000), Presses{}) << "nothing held, nothing repeats";
    // The two axes lean just under the limit until here; one unit past it is enough for a press.
    EXPECT_EQ(axis(sf::Joystick::X, kPadDeadZone + 1.f, 2010), Presses{P::Right});
}

TEST_F(Gamepad, TheStickPointsWhereItLeansFurthest) {
    EXPECT_EQ(axis(sf::Joystick::X, 60.f, 0), Presses{P::Right});
    EXPECT_EQ(axis(sf::Joystick::Y, 50.f, 10), Presses{}) << "still further right than down";
    // Down now leads by 90 to 60, so the direction changes although X has not moved.
    EXPECT_EQ(axis(sf::Joystick::Y, 90.f, 20), Presses{P::Down});
    // Y still leans 90, so the direction stays down and dropping X presses nothing new.
    EXPECT_EQ(axis(sf::Joystick::X, 0.f, 30), Presses{});
    // The stick goes from down to up with no event at rest between them, and that still counts as
    // a new press.
    EXPECT_EQ(axis(sf::Joystick::Y, -90.f, 40), Presses{P::Up});
}

TEST_F(Gamepad, AHeldDirectionRepeatsAfterTheDelayAtEachInterval) {
    ASSERT_EQ(axis(sf::Joystick::X, -100.f, 0), Presses{P::Left});
    EXPECT_EQ(framesUntil(0, kPadRepeatDelay.count() - 1), Presses{});
    // The delay is inclusive: nothing one millisecond before it, a press exactly on it.
    EXPECT_EQ(repeats(static_cast<int>(kPadRepeatDelay.count())), Presses{P::Left});
    // Over one second more, one press per interval, never two in one frame.
    const Presses later = framesUntil(static_cast<int>(kPadRepeatDelay.count()) + 33,
                                      static_cast<int>(kPadRepeatDelay.count()) + 1000);
    const auto interval = static_cast<size_t>(kPadRepeatInterval.count());
    // A repeat falling due between frames is seen at the next one, up to 33 ms late, so the count
    // has a range. With an interval of 100 ms, for example, it would be 1000 / 133 = 7 at the
    // least and 1000 / 100 = 10 at the most.
    EXPECT_GE(later.size(), 1000 / (interval + 33));
    EXPECT_LE(later.size(), 1000 / interval);
    for (PadButton b : later) EXPECT_EQ(b, P::Left);
}

TEST_F(Gamepad, LettingGoStopsTheRepeat) {
    ASSERT_EQ(axis(sf::Joystick::PovY, 100.f, 0), Presses{P::Down});
    EXPECT_EQ(axis(sf::Joystick::PovY, 0.f, 200), Presses{});
    EXPECT_EQ(framesUntil(200, 3000), Presses{});
}

TEST_F(Gamepad, ADeadZoneWobbleDoesNotRestartTheDirection) {
    ASSERT_EQ(axis(sf::Joystick::X, 100.f, 0), Presses{P::Right});
    EXPECT_EQ(axis(sf::Joystick::X, 70.f, 100), Presses{});
    EXPECT_EQ(axis(sf::Joystick::X, 95.f, 200), Presses{});
    // Had the events at 100 or 200 restarted the timer, nothing would be due yet at this time.
    EXPECT_EQ(repeats(static_cast<int>(kPadRepeatDelay.count())), Presses{P::Right})
        << "the repeat counts from the first press";
}

TEST_F(Gamepad, TurningToAnotherDirectionPressesItAndWaitsTheDelayAgain) {
    ASSERT_EQ(axis(sf::Joystick::X, 100.f, 0), Presses{P::Right});
    EXPECT_EQ(axis(sf::Joystick::Y, 100.f, 300), Presses{}) << "right and down alike: right stays";
    // With X at rest only down is left, so it is pressed now, and its delay runs from 350 rather
    // than from the 300 at which Y first moved.
    EXPECT_EQ(axis(sf::Joystick::X, 0.f, 350), Presses{P::Down});
    EXPECT_EQ(repeats(350 + static_cast<int>(kPadRepeatDelay.count()) - 1), Presses{});
    EXPECT_EQ(repeats(350 + static_cast<int>(kPadRepeatDelay.count())), Presses{P::Down});
}

TEST_F(Gamepad, APadUnpluggedWhileHeldStopsRepeating) {
    ASSERT_EQ(axis(sf::Joystick::PovX, -100.f, 0), Presses{P::Left});
    EXPECT_EQ(repeats(static_cast<int>(kPadRepeatDelay.count())), Presses{P::Left});
    EXPECT_EQ(plug(Kind::Disconnected, 500), Presses{});
    EXPECT_EQ(framesUntil(500, 3000), Presses{});
}

TEST_F(Gamepad, APadPluggedInAgainStartsAtRest) {
    ASSERT_EQ(axis(sf::Joystick::X, 100.f, 0), Presses{P::Right});
    plug(Kind::Disconnected, 100);
    EXPECT_EQ(plug(Kind::Connected, 200), Presses{});
    EXPECT_EQ(framesUntil(200, 2000), Presses{});
    // The same position as before the unplugging presses again, which it would not do if the pad's
    // old direction had been kept.
    EXPECT_EQ(axis(sf::Joystick::X, 100.f, 2100), Presses{P::Right}) << "a fresh press";
    EXPECT_EQ(button(kPadButtonA, 2200), Presses{P::A});
}

TEST_F(Gamepad, TwoPadsHoldTheirOwnDirections) {
    ASSERT_EQ(axis(sf::Joystick::X, 100.f, 0, 0), Presses{P::Right});
    ASSERT_EQ(axis(sf::Joystick::X, -100.f, 0, 1), Presses{P::Left});
    plug(Kind::Disconnected, 100, 0);
    // Unplugging pad 0 clears only its own direction; pad 1 keeps its own and the time it was
    // pressed.
    EXPECT_EQ(repeats(static_cast<int>(kPadRepeatDelay.count())), Presses{P::Left});
}

TEST_F(Gamepad, TheDpadAndTheStickRepeatEachOnItsOwn) {
    ASSERT_EQ(axis(sf::Joystick::X, 100.f, 0), Presses{P::Right});
    ASSERT_EQ(axis(sf::Joystick::PovY, 100.f, 0), Presses{P::Down});
    // Releasing the stick ends only the stick's direction. The d-pad on the same pad keeps its
    // timer from 0, so down alone is due below.
    EXPECT_EQ(axis(sf::Joystick::X, 0.f, 100), Presses{});
    EXPECT_EQ(repeats(static_cast<int>(kPadRepeatDelay.count())), Presses{P::Down});
}

TEST_F(Gamepad, TheRightStickAndTheTriggersDoNothing) {
    for (sf::Joystick::Axis which : {sf::Joystick::Z, sf::Joystick::R, sf::Joystick::U, sf::Joystick::V})
        EXPECT_EQ(axis(which, 100.f, 0), Presses{});
    // The axes above were never brought back to rest, so a direction wrongly held by one of them
    // would show up here as a repeat.
    EXPECT_EQ(framesUntil(0, 2000), Presses{});
}

TEST_F(Gamepad, OnlyTheWindowsJoystickEventsAreRead) {
    sf::Event event{};
    event.type = sf::Event::JoystickButtonPressed;
    event.joystickButton = {2, kPadButtonY};
    const std::optional<PadEvent> pressed = padEventOf(event);
    // An assertion that ends the test, as the lines below read through the optional and must not
    // do so when it is empty.
    ASSERT_TRUE(pressed);
    EXPECT_EQ(pressed->kind, Kind::ButtonPressed);
    EXPECT_EQ(pressed->pad, 2u);
    EXPECT_EQ(pressed->button, kPadButtonY);

    // sf::Event keeps its details in a union, so each reuse sets the type together with the member
    // that belongs to it.
    event.type = sf::Event::JoystickMoved;
    event.joystickMove = {1, sf::Joystick::PovX, -100.f};
    const std::optional<PadEvent> moved = padEventOf(event);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->kind, Kind::AxisMoved);
    EXPECT_EQ(moved->axis, sf::Joystick::PovX);
    EXPECT_EQ(moved->position, -100.f);

    event.type = sf::Event::JoystickDisconnected;
    event.joystickConnect = {3};
    ASSERT_TRUE(padEventOf(event));
    EXPECT_EQ(padEventOf(event)->kind, Kind::Disconnected);

    // Only the type changes here; the joystick details set before are not enough to make a pad
    // event.
    event.type = sf::Event::KeyPressed;
    EXPECT_FALSE(padEventOf(event));
}

} // namespace
} // namespace velmora
