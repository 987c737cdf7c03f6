#include "app/window/resolution.h"

#include "app/screens/menu_entries.h"
#include "player/settings.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr int kStepCount = 5;
constexpr unsigned kWidthPerStep = 120;
constexpr unsigned kHeightPerStep = 80;

void showSize(sf::Vector2u size) {
    menuEntries[static_cast<std::size_t>(MenuEntry::Resolution)] = resolutionText(size);
}

} // namespace

sf::Vector2u windowSizeForStep(int step) {
    const auto scale = static_cast<unsigned>(step + 3);
    return {kWidthPerStep * scale, kHeightPerStep * scale};
}

std::string resolutionText(sf::Vector2u size) {
    return "Resolution : " + std::to_string(size.x) + "*" + std::to_string(size.y);
}

void setResolution(WindowSize& window) {
    const sf::Vector2u size = windowSizeForStep(settings.resolutionStep);
    window.resize(size);
    showSize(size);
}

// The next size follows from the step, not from the size the window reports: a platform
// that grants a smaller window (a small screen) would otherwise push the step past 5 and
// never wrap. Where every size is granted, as usual, both give the same cycle.
void nextResolution(WindowSize& window) {
    const int step = std::clamp(settings.resolutionStep, 1, kStepCount);
    settings.resolutionStep = step % kStepCount + 1;
    const sf::Vector2u size = windowSizeForStep(settings.resolutionStep);
    showSize(size);
    window.resize(size);
}

} // namespace velmora
