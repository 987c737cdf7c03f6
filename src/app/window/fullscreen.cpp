/*
 * Switches the game between its window and fullscreen, with state.on as the one record of which is
 * shown. A key press runs through switchFullscreen, which drops repeats, has showFullscreen make
 * the window again, then writes the mode to the file. Start-up takes the same showFullscreen path
 * but writes nothing. GameWindowSize reads the same flag, so a resolution chosen in fullscreen
 * waits for the window's return.
 */
#include "app/window/fullscreen.h"

#include "app/window/fullscreen_file.h"
#include "app/window/window_setup.h"
#include "player/settings.h"

#include <SFML/Graphics/View.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <algorithm>

namespace velmora {
namespace {

const sf::Vector2u kScene{960, 640};

struct FullscreenState {
    bool on = false;
    sf::Vector2i windowPlace{};  // where the window was when fullscreen began
    // Empty until the first press, which therefore counts as ready.
    std::optional<std::chrono::steady_clock::time_point> lastPress;
} state;

} // namespace

sf::FloatRect letterboxViewport(sf::Vector2u screen, sf::Vector2u scene, unsigned cell) {
    const sf::FloatRect whole{0.f, 0.f, 1.f, 1.f};
    // A scene smaller than one cell would give zero columns or rows, and the divisions below need
    // both above zero.
    if (cell == 0 || scene.x < cell || scene.y < cell) return whole;
    const unsigned columns = scene.x / cell;
    const unsigned rows = scene.y / cell;
    // The tighter axis decides: for a 1920 x 1080 screen and 30 x 20 cells, min(64, 54) is 54, so
    // 1620 x 1080 is shown with 150 pixels left free on each side.
    const unsigned pixelsPerCell = std::min(screen.x / columns, screen.y / rows);
    // Reached when the screen has fewer pixels than cells on an axis; past it both screen sides
    // are above zero, so fraction never divides by zero.
    if (pixelsPerCell == 0) return whole;
    const unsigned shownX = columns * pixelsPerCell;
    const unsigned shownY = rows * pixelsPerCell;
    const unsigned left = (screen.x - shownX) / 2;
    const unsigned top = (screen.y - shownY) / 2;
    const auto fraction = [](unsigned part, unsigned of) {
        return static_cast<float>(part) / static_cast<float>(of);
    };
    return {fraction(left, screen.x), fraction(top, screen.y), fraction(shownX, screen.x),
            fraction(shownY, screen.y)};
}

bool switchesFullscreen(const sf::Event::KeyEvent& key) {
    return key.code == sf::Keyboard::F11 || (key.code == sf::Keyboard::Return && key.alt);
}

bool isFullscreen() { return state.on; }

namespace {

void showFullscreen(sf::RenderWindow& window, bool on) {
    if (on == state.on) return;
    if (on) {
        // Read before the window is made again, since its old place is lost then.
        state.windowPlace = window.getPosition();
        const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
        openFullscreenWindow(window, {desktop.width, desktop.height});
        sf::View scene(sf::FloatRect(0.f, 0.f, static_cast<float>(kScene.x), static_cast<float>(kScene.y)));
        scene.setViewport(letterboxViewport(window.getSize(), kScene));
        window.setView(scene);
    } else {
        // The step is read now, so one changed during fullscreen takes effect here.
        reopenGameWindow(window, state.windowPlace, windowSizeForStep(settings.resolutionStep));
    }
    state.on = on;
}

} // namespace

bool switchKeyReady(std::chrono::steady_clock::time_point now) {
    return !state.lastPress || now - *state.lastPress >= kRepeatGap;
}

void switchFullscreen(sf::RenderWindow& window, std::chrono::steady_clock::time_point now) {
    const bool repeat = !switchKeyReady(now);
    // Noted for a repeat too, so a held key keeps pushing the gap on: after a switch at 0 ms,
    // presses at 200 and 400 ms are both ignored.
    state.lastPress = now;
    if (repeat) return;
    showFullscreen(window, !state.on);
    writeFullscreenFile(state.on);
}

void applySavedFullscreen(sf::RenderWindow& window) {
    if (readFullscreenFile()) showFullscreen(window, true);
}

sf::Vector2u GameWindowSize::size() const {
    return state.on ? windowSizeForStep(settings.resolutionStep) : window_.getSize();
}

void GameWindowSize::resize(sf::Vector2u size) {
    if (!state.on) window_.setSize(size);
}

void resetFullscreen() { state = {}; }

} // namespace velmora
