#include "app/key_dispatch.h"

#include "app/screens.h"
#include "core/cool_down.h"
#include "core/game_state.h"
#include "levels/settings.h"

#include <ranges>

namespace velmora {
namespace {

// The topmost shown overlay that binds `input` takes it; false when none does.
bool overlayTakes(const KeyTargets& targets, Input input) {
    const std::vector<ScreenPart*> shown = overlaysOver(shownScreen());
    for (ScreenPart* overlay : shown | std::views::reverse) {
        const Action action = overlay->actionFor(input, settings.keyboardLayout);
        if (action == Action::None) continue;
        overlay->perform(action, targets);
        return true;
    }
    return false;
}

} // namespace

void dispatchKey(const KeyTargets& targets, sf::Keyboard::Key key) {
    ScreenPart& screen = shownScreen();
    screen.perform(screen.actionFor(Input::key(key), settings.keyboardLayout), targets);
}

void handleKeyPress(const KeyTargets& targets, sf::Keyboard::Key key) {
    if (!inputReady.load()) return;
    if (!overlayTakes(targets, Input::key(key))) dispatchKey(targets, key);
    startCoolDown();
}

} // namespace velmora
