#pragma once
// What the game needs of its window's size, so that the menu and the resolution can be
// tested without a display.
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Window.hpp>

namespace velmora {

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

} // namespace velmora
