/*
 * Runs the block's pulse, the flash and the arrows' bob on a virtual clock and checks what each
 * publishes at exact milliseconds. A test launches a worker, lets the clock settle so that the
 * step at time 0 is out, then advances time and reads the result. The readers first call
 * applyPublishedEffects, which carries the published values into the scene's drawables. Game
 * state, effect values and the stop request are shared between tests, so the fixture resets them
 * around each one.
 */
#include "render/board/effects.h"

#include "core/board.h"
#include "core/time/clock.h"
#include "core/game_state.h"
#include "render/board/effects_state.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

class Effects : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        resetEffects();
        buildShapes(scene);
        buildPlayerBlock(scene);
    }
    // The order matters: the stop is requested first so that the repeating workers can end, each
    // is waited for, and only then is the request cleared. Cleared earlier, a worker could miss it
    // and its wait would never return. The waits also come before the clock member is destroyed,
    // since members outlive TearDown.
    void TearDown() override {
        requestEndlessStop();
        effectWorkers().pulse.wait();
        effectWorkers().bob.wait();
        effectWorkers().flash.wait();
        clearEndlessStop();
        resetGameState();
        resetEffects();
    }

    sf::Vector2f blockShown() {
        applyPublishedEffects(scene);
        return scene.playerBlock.getPosition();
    }
    // The red channel can stand for the whole colour because the check above it requires equal
    // channels and full alpha.
    sf::Uint8 greyShown() {
        applyPublishedEffects(scene);
        const sf::Color c = scene.playerBlock.getFillColor();
        EXPECT_TRUE(c.r == c.g && c.g == c.b && c.a == 255);
        return c.r;
    }
    float tipShown(const sf::VertexArray& arrow) {
        applyPublishedEffects(scene);
        return arrow[0].position.x;
    }

    testing::VirtualClock clock;
    SceneDrawables scene;
};

// Outside the 960 x 640 scene on both axes, so a block placed here cannot be seen.
const sf::Vector2f kHidden{1000, 1000};

TEST_F(Effects, PulseBreathesTheGreyDownAndBackOnTheBlocksCell) {
    currentLevel = 0;
    playerCell = cellAt(10, 8);
    effectWorkers().pulse.launch();
    clock.settle();

    std::vector<int> greys{greyShown()};
    // With the reading at time 0 this makes 200 greys, the last at 199 * 4 = 796 ms, one step
    // before the cycle repeats.
    for (int step = 1; step < 200; ++step) {
        clock.advance(4);
        greys.push_back(greyShown());
    }
    std::vector<int> expected;
    for (int g = 254; g >= 155; --g) expected.push_back(g);
    for (int g = 156; g <= 255; ++g) expected.push_back(g);
    EXPECT_EQ(greys, expected);
    // Column 10, row 8, with cells of 32 and an inset of 1: 10 * 32 + 1 = 321 and 8 * 32 + 1 =
    // 257.
    EXPECT_EQ(blockShown(), sf::Vector2f(321, 257));

    // The next cycle starts over from white.
    clock.advance(4);
    EXPECT_EQ(greyShown(), 254);
}

TEST(PulseGrey, HoldsEachStepUntilTheNextFourMillisecondsAreUp) {
    struct Case {
        int64_t elapsed;
        int grey;
    };
    // The step is the elapsed time divided by 4: 399 ms is step 99, 254 - 99 = 155, and 400 ms is
    // step 100, where the grey turns back up to 156. Times past the cycle hold 255 and a negative
    // time gives the first grey.
    const Case cases[] = {{0, 254}, {3, 254}, {4, 253}, {6, 253}, {399, 155},
                          {400, 156}, {797, 255}, {800, 255}, {5000, 255}, {-2, 254}};
    for (const Case& c : cases) EXPECT_EQ(pulseGreyAfter(c.elapsed), c.grey) << c.elapsed << " ms";
}

TEST_F(Effects, PulseKeepsTheBlockOnPlayerCellWhateverAMoveWrote) {
    currentLevel = 0;
    playerCell = cellAt(10, 8);
    effectWorkers().pulse.launch();
    clock.settle();

    // A move left the block half way along its run and named a new cell.
    playerBlockX = 500;
    playerBlockY = 40;
    playerCell = cellAt(3, 1);
    clock.advance(4);
    // Cell (3, 1) gives 3 * 32 + 1 = 97 and 32 + 1 = 33, so neither the 500 nor the 40 has any
    // effect.
    EXPECT_EQ(blockShown(), sf::Vector2f(97, 33));
}

TEST_F(Effects, PulseHidesTheBlockInTheMenuAfterItsCycle) {
    currentLevel = 0;
    playerCell = cellAt(5, 5);
    effectWorkers().pulse.launch();
    clock.advance(400);  // mid-cycle
    currentLevel = -1;
    // Now at 796 ms: leaving the level does not cut the cycle short, so the block still shows on
    // its cell until 800 ms.
    clock.advance(396);  // the cycle's last step
    EXPECT_EQ(blockShown(), sf::Vector2f(161, 161));
    clock.advance(4);
    EXPECT_EQ(blockShown(), kHidden);
    EXPECT_EQ(greyShown(), 255);

    clock.advance(1000);
    EXPECT_EQ(blockShown(), kHidden);

    // Back to a level: on its cell again within one hidden wait.
    currentLevel = 1;
    clock.advance(200);
    EXPECT_EQ(blockShown(), sf::Vector2f(161, 161));
}

TEST_F(Effects, PulseStartedInTheMenuHidesTheBlockAtOnce) {
    // No level is set here, so the test depends on resetGameState leaving the game in the menu.
    effectWorkers().pulse.launch();
    clock.settle();
    EXPECT_EQ(blockShown(), kHidden);
}

TEST_F(Effects, FlashLightsTheSceneAndClearsAgain) {
    effectWorkers().flash.launch();
    clock.settle();
    std::vector<int> alphas;
    for (int step = 0; step < 6; ++step) {
        applyPublishedEffects(scene);
        const sf::Color c = scene.flashOverlay.getFillColor();
        EXPECT_EQ(sf::Color(c.r, c.g, c.b), sf::Color(230, 230, 230));
        alphas.push_back(c.a);
        // Advancing after the reading puts the samples at 0 to 100 ms and the clock at 120 ms,
        // when the run is over and the wait below can return.
        clock.advance(20);
    }
    EXPECT_EQ(alphas, (std::vector<int>{85, 170, 255, 170, 85, 0}));
    effectWorkers().flash.wait();  // the run has ended

    // A second run starts from clear again.
    effectWorkers().flash.launch();
    clock.settle();
    EXPECT_EQ(flashAlpha.load(), 85);
    clock.advance(120);
    effectWorkers().flash.wait();
    EXPECT_EQ(flashAlpha.load(), 0);
}

TEST_F(Effects, ArrowsBobTowardsTheCentreAndBack) {
    selectionOpen = true;
    effectWorkers().bob.launch();
    clock.settle();

    std::vector<float> left{tipShown(scene.leftArrow)};
    std::vector<float> right{tipShown(scene.rightArrow)};
    // Forty steps of 50 ms make one 2000 ms cycle: 20 positions out, from 131 to 150, and 20 back,
    // from 149 to 130. The last reading already belongs to the next cycle.
    for (int step = 1; step <= 40; ++step) {
        clock.advance(50);
        left.push_back(tipShown(scene.leftArrow));
        right.push_back(tipShown(scene.rightArrow));
    }
    std::vector<float> expectedLeft, expectedRight;
    for (int k = 1; k <= 20; ++k) expectedLeft.push_back(130.f + static_cast<float>(k));
    for (int k = 19; k >= 0; --k) expectedLeft.push_back(130.f + static_cast<float>(k));
    expectedLeft.push_back(131.f);  // the selection is open: the next cycle follows
    // The right arrow mirrors the left one across the 960 wide scene: 131 on the left goes with
    // 829 on the right.
    for (float x : expectedLeft) expectedRight.push_back(960.f - x);
    EXPECT_EQ(left, expectedLeft);
    EXPECT_EQ(right, expectedRight);

    // Every vertex moves, and only along x.
    EXPECT_EQ(scene.leftArrow[1].position, sf::Vector2f(171, 45));
    EXPECT_EQ(scene.leftArrow[2].position, sf::Vector2f(171, 85));
    EXPECT_EQ(scene.rightArrow[1].position, sf::Vector2f(789, 45));
    EXPECT_EQ(scene.rightArrow[2].position, sf::Vector2f(789, 85));
}

TEST_F(Effects, ArrowsIdleWhileTheSelectionIsClosed) {
    effectWorkers().bob.launch();  // one cycle runs before the first look at the flag
    clock.advance(2000);
    EXPECT_EQ(tipShown(scene.leftArrow), 130.f);
    clock.advance(1500);
    EXPECT_EQ(tipShown(scene.leftArrow), 130.f);
    EXPECT_EQ(tipShown(scene.rightArrow), 830.f);

    // Opened while idling: moving within the idle wait.
    selectionOpen = true;
    // The flag is looked at every 500 ms from 2000 ms on. The look at 3500 ms found it closed, so
    // the opening is noticed at 4000 ms and not a millisecond sooner.
    clock.advance(499);
    EXPECT_EQ(tipShown(scene.leftArrow), 130.f);
    clock.advance(1);
    EXPECT_EQ(tipShown(scene.leftArrow), 131.f);
    EXPECT_EQ(tipShown(scene.rightArrow), 829.f);

    // Closed mid-cycle: the cycle still ends at rest.
    clock.advance(500);
    selectionOpen = false;
    // 500 ms of the cycle had passed when the selection closed, so 1500 more bring it to its end
    // at 2000.
    clock.advance(1500);
    EXPECT_EQ(tipShown(scene.leftArrow), 130.f);
    clock.advance(3000);
    EXPECT_EQ(tipShown(scene.leftArrow), 130.f);
}

} // namespace
} // namespace velmora
