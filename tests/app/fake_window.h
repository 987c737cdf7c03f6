#pragma once
// A window for the menu and resolution tests: it grants every size up to the screen it
// sits on and remembers every size asked of it.
#include "app/window/resolution.h"

#include <algorithm>
#include <vector>

namespace velmora::testing {

class FakeWindow final : public WindowSize {
public:
    explicit FakeWindow(sf::Vector2u screen = {4000, 3000}) : screen_(screen) {}
    sf::Vector2u size() const override { return size_; }
    void resize(sf::Vector2u size) override {
        requested.push_back(size);
        size_ = {std::min(size.x, screen_.x), std::min(size.y, screen_.y)};
    }
    std::vector<sf::Vector2u> requested;

private:
    sf::Vector2u screen_;
    sf::Vector2u size_{480, 320};
};

} // namespace velmora::testing
