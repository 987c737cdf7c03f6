#include "app/window/window_setup.h"

#include "files/regular_file.h"
#include "files/ressource_paths.h"

#include <SFML/Graphics/Image.hpp>

namespace velmora {
namespace {

constexpr unsigned kSceneWidth = 960;
constexpr unsigned kSceneHeight = 640;
constexpr unsigned kColourDepth = 32;
constexpr int kWindowLeft = 100;
constexpr int kWindowTop = 100;
constexpr unsigned kStartWidth = 480;
constexpr unsigned kStartHeight = 320;
constexpr unsigned kIconSide = 32;

} // namespace

void openGameWindow(sf::RenderWindow& window) {
    window.create(sf::VideoMode(kSceneWidth, kSceneHeight, kColourDepth), "Velmora",
                  sf::Style::Titlebar | sf::Style::Close, sf::ContextSettings());
    window.setPosition({kWindowLeft, kWindowTop});
    window.setSize({kStartWidth, kStartHeight});
}

void openFullscreenWindow(sf::RenderWindow& window, sf::Vector2u screen) {
    window.create(sf::VideoMode(screen.x, screen.y, kColourDepth), "Velmora", sf::Style::None,
                  sf::ContextSettings());
    window.setPosition({0, 0});
    setWindowIcon(window);
}

// Made at the scene's size, as at start-up, so the view it gets is the scene's; then sized.
void reopenGameWindow(sf::RenderWindow& window, sf::Vector2i place, sf::Vector2u size) {
    window.create(sf::VideoMode(kSceneWidth, kSceneHeight, kColourDepth), "Velmora",
                  sf::Style::Titlebar | sf::Style::Close, sf::ContextSettings());
    window.setPosition(place);
    window.setSize(size);
    setWindowIcon(window);
}

void setWindowIcon(sf::Window& window) {
    sf::Image picture;
    if (!fileProblem(ressource::kIcon).empty() || !picture.loadFromFile(ressource::kIcon)) return;
    const sf::Vector2u size = picture.getSize();
    if (size.x < kIconSide || size.y < kIconSide) return;
    // A larger picture gives its top-left 32 x 32 pixels: its rows are longer than the
    // icon's, so its pixel array cannot be handed over as it stands.
    sf::Image icon;
    icon.create(kIconSide, kIconSide);
    icon.copy(picture, 0, 0, sf::IntRect(0, 0, kIconSide, kIconSide));
    window.setIcon(kIconSide, kIconSide, icon.getPixelsPtr());
}

} // namespace velmora
