#pragma once
// Plain constexpr forms of colours and points, for the scene's tables (SFML 2.5's own
// colour and vector types cannot be constexpr).
#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstdint>

namespace velmora {

struct Rgba {
    uint8_t r, g, b, a = 255;
    sf::Color color() const { return {r, g, b, a}; }
};

struct Point {
    float x, y;
    sf::Vector2f vector() const { return {x, y}; }
};

inline constexpr Rgba kWhite{255, 255, 255};
inline constexpr Rgba kBlack{0, 0, 0};
inline constexpr Rgba kRed{255, 0, 0};

} // namespace velmora
