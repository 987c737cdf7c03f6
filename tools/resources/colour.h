/*
 * Holds 8-bit RGBA colours and the arithmetic on them. Tints go through mix, and both mix and
 * scaled calculate in float and return through channel, so a result out of range saturates instead
 * of wrapping round.
 */
#pragma once
// Colours as plain constexpr values, so palettes can be tables.
#include <algorithm>
#include <cstdint>

namespace velmora::art {

struct Colour {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;
    friend constexpr bool operator==(Colour, Colour) = default;
};

// Adding a half before the cast rounds to nearest: 99.6 becomes 100. Clamping first keeps the sum
// at 255.5 or less, which still fits.
constexpr uint8_t channel(float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
}

constexpr Colour rgb(uint32_t hex) {
    return {static_cast<uint8_t>(hex >> 16), static_cast<uint8_t>(hex >> 8),
            static_cast<uint8_t>(hex), 255};
}

constexpr Colour mix(Colour from, Colour to, float t) {
    auto lerp = [t](uint8_t x, uint8_t y) {
        return channel(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t);
    };
    return {lerp(from.r, to.r), lerp(from.g, to.g), lerp(from.b, to.b), lerp(from.a, to.a)};
}

// Passing c.a in the target leaves alpha unchanged.
constexpr Colour lighten(Colour c, float t) { return mix(c, {255, 255, 255, c.a}, t); }
constexpr Colour darken(Colour c, float t) { return mix(c, {0, 0, 0, c.a}, t); }

// Brightness jitter for textures: f above 1 brightens, below 1 darkens, hue kept.
constexpr Colour scaled(Colour c, float f) {
    return {channel(static_cast<float>(c.r) * f), channel(static_cast<float>(c.g) * f),
            channel(static_cast<float>(c.b) * f), c.a};
}

} // namespace velmora::art
