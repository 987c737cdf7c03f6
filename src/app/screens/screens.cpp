/*
 * Picks the one screen that is on and the overlays above it, and takes them through build, follow,
 * update, draw and reset. Both lists are walked through the common ScreenPart interface, and their
 * order decides which screen wins and what covers what. Updating and drawing resolve the screen
 * from the FrameInfo they are given, while shownScreen reads the game's variables directly.
 */
#include "app/screens/screens.h"

#include "app/overlays/aid_marks_overlay.h"
#include "app/overlays/click_mark_overlay.h"
#include "app/overlays/closing_panel.h"
#include "app/custom_levels/custom_levels_screen.h"
#include "app/custom_levels/pack_end_screen.h"
#include "app/editor/editor_help.h"
#include "app/editor/editor_screen.h"
#include "app/editor/editor_testing.h"
#include "app/overlays/how_to_play.h"
#include "app/overlays/legend.h"
#include "app/screens/menu_screen.h"
#include "app/overlays/moves_counter_overlay.h"
#include "app/overlays/new_tiles_overlay.h"
#include "app/options/options_screen.h"
#include "app/screens/play_screen.h"
#include "app/overlays/records_overview.h"
#include "app/overlays/solution_overlay.h"
#include "app/screens/selection_screen.h"
#include "app/overlays/win_banner.h"

#include <array>

namespace velmora {
namespace {

// The screens, in the order they are asked whether they are shown: one that shows under a
// condition of its own goes before the three the game's variables choose between.
auto screens() {
    return std::to_array<ScreenPart*>({
        &editorScreen(),
        &packEndScreen(),
        &customLevelsScreen(),
        &optionsScreen(),
        &menuScreen(),
        &selectionScreen(),
        &playScreen(),
    });
}

// The overlays, bottom to top: drawn in this order, asked for input in the other.
auto overlays() {
    return std::to_array<ScreenPart*>({
        &movesCounterOverlay(),
        &newTilesOverlay(),
        &aidMarksOverlay(),
        &clickMarkOverlay(),
        &solutionOverlay(),
        &legendOverlay(),
        &winBannerOverlay(),
        &closingPanel(),
        &howToPlayOverlay(),
        &recordsOverview(),
        &editorTestingOverlay(),
        &editorHelpOverlay(),
    });
}

} // namespace

ScreenPart& screenShownFor(Screen named) {
    // The first match ends the search, so a screen earlier in the list wins over a later one that
    // would also answer true; play is the fallback when none does.
    for (ScreenPart* screen : screens())
        if (screen->shownWhen(named)) return *screen;
    return playScreen();
}

ScreenPart& shownScreen() {
    return screenShownFor(screenShown(currentLevel.load(), selectionOpen.load()));
}

std::vector<ScreenPart*> overlaysOver(const ScreenPart& screen) {
    std::vector<ScreenPart*> shown;
    // Keeps the list's bottom-to-top order, which drawShownFrame relies on.
    for (ScreenPart* overlay : overlays())
        if (overlay->shownOver(screen)) shown.push_back(overlay);
    return shown;
}

void buildScreenParts(const Scene& scene) {
    for (ScreenPart* screen : screens()) screen->build(scene);
    for (ScreenPart* overlay : overlays()) overlay->build(scene);
}

void updateScreenParts(Scene& scene, const FrameInfo& info) {
    // Every part follows the frame, shown or not; only the shown ones get the update below.
    for (ScreenPart* screen : screens()) screen->follow(info);
    for (ScreenPart* overlay : overlays()) overlay->follow(info);
    ScreenPart& screen = screenShownFor(info.screen);
    screen.update(scene, info, screen);
    // The overlays are picked after the screen's update, so a change it makes to their conditions
    // already counts in this frame.
    for (ScreenPart* overlay : overlaysOver(screen)) overlay->update(scene, info, screen);
}

void drawShownFrame(sf::RenderTarget& target, Scene& scene, const FrameInfo& info) {
    ScreenPart& screen = screenShownFor(info.screen);
    std::vector<LayerSource*> above{&screen};
    bool withBoard = !screen.hidesEverythingUnder();
    for (ScreenPart* overlay : overlaysOver(screen)) {
        // An overlay that hides everything drops the screen, the overlays gathered so far and the
        // board: with three overlays shown and the second one hiding, only the second and third
        // are drawn.
        if (overlay->hidesEverythingUnder()) {
            above.clear();
            withBoard = false;
        }
        above.push_back(overlay);
    }
    drawFrame(target, scene, info, above, withBoard);
}

void resetScreenParts() {
    for (ScreenPart* screen : screens()) screen->reset();
    for (ScreenPart* overlay : overlays()) overlay->reset();
}

std::vector<Layer> composeFrame(SceneDrawables& scene, const FrameInfo& info) {
    return composeFrame(scene, info, screenShownFor(info.screen));
}

} // namespace velmora
