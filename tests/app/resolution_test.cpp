/*
 * Runs the window-size setting against a fake window that records the sizes asked of it, first at
 * start-up from the saved step, then press by press round the cycle of five. Requested size, saved
 * step and menu text must move together. The settings are shared state, so they are reset around
 * each test, and setResolution comes before any nextResolution.
 */
#include "app/window/resolution.h"

#include "app/screens/menu.h"
#include "player/settings.h"

#include "fake_window.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using testing::FakeWindow;

const std::string& resolutionEntry() {
    return menuEntries[static_cast<std::size_t>(MenuEntry::Resolution)];
}

struct StepCase {
    int step;
    sf::Vector2u size;
    const char* text;
};

// The order matters: step n stands at index n - 1, and the tests look up the expected step by
// index.
const StepCase kSteps[] = {
    {1, {480, 320}, "Resolution : 480*320"}, {2, {600, 400}, "Resolution : 600*400"},
    {3, {720, 480}, "Resolution : 720*480"}, {4, {840, 560}, "Resolution : 840*560"},
    {5, {960, 640}, "Resolution : 960*640"},
};

class Resolution : public ::testing::Test {
protected:
    void SetUp() override { resetSettings(); }
    void TearDown() override { resetSettings(); }
};

TEST_F(Resolution, StartUpSizesTheWindowForTheSavedStep) {
    for (const StepCase& c : kSteps) {
        settings.resolutionStep = c.step;
        FakeWindow window;
        setResolution(window);
        ASSERT_EQ(window.requested.size(), 1U);
        EXPECT_EQ(window.requested.back(), c.size) << "step " << c.step;
        EXPECT_EQ(resolutionEntry(), c.text);
        EXPECT_EQ(settings.resolutionStep, c.step);
    }
}

TEST_F(Resolution, FiveStepsPassThroughEverySizeAndBackToTheSmallest) {
    FakeWindow window;
    setResolution(window);
    for (int press = 1; press <= 5; ++press) {
        nextResolution(window);
        // Starting from step 1, press 4 leads to index 4 (step 5) and press 5 to 5 % 5 = 0, back
        // at step 1.
        const StepCase& expected = kSteps[press % 5];
        EXPECT_EQ(window.size(), expected.size) << "after " << press << " presses";
        EXPECT_EQ(resolutionEntry(), expected.text);
        EXPECT_EQ(settings.resolutionStep, expected.step);
    }
}

// A screen smaller than the larger windows: the window stays as large as the screen
// allows, and the step still runs 1..5 and wraps, so the save keeps a valid step.
TEST_F(Resolution, AScreenTooSmallForTheLargerSizesStillCyclesTheFiveSteps) {
    FakeWindow window({800, 600});
    setResolution(window);
    for (int press = 1; press <= 10; ++press) {
        nextResolution(window);
        const StepCase& expected = kSteps[press % 5];
        EXPECT_EQ(settings.resolutionStep, expected.step);
        // The size asked for is compared, not window.size(): on an 800-wide screen a request for
        // 840 or 960 can't be met in full.
        EXPECT_EQ(window.requested.back(), expected.size);
        EXPECT_EQ(resolutionEntry(), expected.text);
    }
}

} // namespace
} // namespace velmora
