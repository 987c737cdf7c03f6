/*
 * Routes each input to the screen shown or to an overlay above it, passing along the keyboard
 * layout from the settings. A press goes through the readiness guard, then the screen's capture,
 * then the overlays from the top down, and reaches the screen's own take last. Typed text,
 * releases and pointer moves skip that guard.
 */
#include "app/input/key_dispatch.h"

#include "app/screens/screens.h"
#include "core/time/cool_down.h"
#include "core/game_state.h"
#include "player/settings.h"

#include <ranges>

namespace velmora {
namespace {

// The topmost shown overlay that binds `press` takes it; false when none does.
bool overlayTakes(const KeyTargets& targets, const Press& press) {
    const std::vector<ScreenPart*> shown = overlaysOver(shownScreen());
    for (ScreenPart* overlay : shown | std::views::reverse)
        if (overlay->take(press, settings.keyboardLayout, targets)) return true;
    return false;
}

void dispatchToScreen(const KeyTargets& targets, const Press& press) {
    shownScreen().take(press, settings.keyboardLayout, targets);
}

} // namespace

void dispatchKey(const KeyTargets& targets, sf::Keyboard::Key key) {
    dispatchToScreen(targets, Press::key(key));
}

void handlePress(const KeyTargets& targets, const Press& press) {
    // Runs ahead of the guard, so a click points at its place even while input rests.
    if (press.at) handlePointer(targets, *press.at);
    // Read once up front, because the press may change which screen is shown; guard and cool-down
    // both follow the screen that received it.
    const bool coolsDown = shownScreen().coolsDown();
    if (coolsDown && !inputReady.load()) return;
    if (!shownScreen().capture(press.input, targets)) {
        // Every overlay hears of the press before any may take it, including the one that then
        // does.
        for (ScreenPart* overlay : overlaysOver(shownScreen())) overlay->pressGoesBy();
        if (!overlayTakes(targets, press)) dispatchToScreen(targets, press);
    }
    if (coolsDown) startCoolDown();
}

void handleKeyPress(const KeyTargets& targets, sf::Keyboard::Key key) {
    handlePress(targets, Press::key(key));
}

void handleText(const KeyTargets& targets, char32_t character) {
    const Press press = Press::text(character);
    ScreenPart& screen = shownScreen();
    const std::vector<ScreenPart*> shown = overlaysOver(screen);
    ScreenPart& topmost = shown.empty() ? screen : *shown.back();
    if (topmost.readsText()) topmost.take(press, settings.keyboardLayout, targets);
}

void handleRelease(const KeyTargets&, sf::Mouse::Button button, sf::Vector2f at) {
    shownScreen().releaseAt(Input::mouse(button), at);
}

void handlePointer(const KeyTargets& targets, sf::Vector2f at) {
    shownScreen().pointAt(at, targets);
}

} // namespace velmora
