#pragma once
// A small generator of our own with a fixed seed per picture: the same bytes on every run
// and every machine, whatever the standard library's generators do.
#include <cmath>
#include <cstdint>

namespace velmora::art {

constexpr uint32_t hash32(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

class Rng {
public:
    explicit constexpr Rng(uint32_t seed) : state_(hash32(seed) | 1u) {}

    constexpr uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [0, 1).
    constexpr float unit() { return static_cast<float>(next() >> 8) / 16777216.0f; }
    constexpr float between(float lo, float hi) { return lo + (hi - lo) * unit(); }
    constexpr int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }

private:
    uint32_t state_;
};

// Smooth value noise in [0, 1) on a lattice of `cell` pixels: blobs rather than grain,
// used where a surface should break into pieces.
inline float valueNoise(float x, float y, float cell, uint32_t seed) {
    auto corner = [seed](int ix, int iy) {
        uint32_t h = hash32(seed ^ hash32(static_cast<uint32_t>(ix) * 73856093u ^
                                          static_cast<uint32_t>(iy) * 19349663u));
        return static_cast<float>(h >> 8) / 16777216.0f;
    };
    float gx = x / cell;
    float gy = y / cell;
    int ix = static_cast<int>(std::floor(gx));
    int iy = static_cast<int>(std::floor(gy));
    float fx = gx - static_cast<float>(ix);
    float fy = gy - static_cast<float>(iy);
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    float top = corner(ix, iy) + (corner(ix + 1, iy) - corner(ix, iy)) * fx;
    float bottom = corner(ix, iy + 1) + (corner(ix + 1, iy + 1) - corner(ix, iy + 1)) * fx;
    return top + (bottom - top) * fy;
}

} // namespace velmora::art
