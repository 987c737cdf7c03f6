#pragma once
// The five window sizes, 480 x 320 to 960 x 640 in steps of 120 x 80. The view stays the
// 960 x 640 scene, so only the window changes size.
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Window.hpp>

#include <string>

namespace velmora {

// What the resolution needs of a window, so it can be tested without a display.
class WindowSize {
public:
    virtual ~WindowSize() = default;
    virtual sf::Vector2u size() const = 0;
    virtual void resize(sf::Vector2u size) = 0;
};

class SfmlWindowSize final : public WindowSize {
public:
    explicit SfmlWindowSize(sf::Window& window) : window_(window) {}
    sf::Vector2u size() const override { return window_.getSize(); }
    void resize(sf::Vector2u size) override { window_.setSize(size); }

private:
    sf::Window& window_;
};

// 120 x (step + 3) by 80 x (step + 3).
sf::Vector2u windowSizeForStep(int step);
// "Resolution : 480*320"
std::string resolutionText(sf::Vector2u size);

// Start-up: the window to the saved step, and menu entry 5's text.
void setResolution(WindowSize& window);
// Menu entry 5: the next of the five sizes, after 960 x 640 back to 480 x 320.
void nextResolution(WindowSize& window);

} // namespace velmora
