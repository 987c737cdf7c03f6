#pragma once
// The generator's own random numbers: the same seed gives the same numbers with every
// compiler and standard library, which the standard distributions and std::shuffle do not
// promise. SplitMix64 spreads a seed over the state of xoshiro256**.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace velmora::generator {

// One step of SplitMix64: also a good mixer of a few numbers into one seed.
constexpr uint64_t splitMix(uint64_t& state) {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

class Random {
public:
    explicit constexpr Random(uint64_t seed) {
        for (uint64_t& word : state_) word = splitMix(seed);
    }

    constexpr uint64_t next() {
        const uint64_t result = rotate(state_[1] * 5, 7) * 9;
        const uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotate(state_[3], 45);
        return result;
    }

    // Evenly in 0..bound-1 (bound > 0): numbers past the last whole multiple of the bound are
    // drawn again, so no value is favoured.
    constexpr int below(int bound) {
        const auto span = static_cast<uint64_t>(bound);
        const uint64_t limit = ~0ull - (~0ull % span);
        uint64_t value = next();
        while (value >= limit) value = next();
        return static_cast<int>(value % span);
    }

    // Evenly in low..high, both included.
    constexpr int between(int low, int high) { return low + below(high - low + 1); }

    // True `percent` times in a hundred.
    constexpr bool chance(int percent) { return below(100) < percent; }

    template <typename T>
    constexpr const T& pick(const std::vector<T>& from) {
        return from[static_cast<size_t>(below(static_cast<int>(from.size())))];
    }

    // Fisher-Yates, with the numbers above.
    template <typename T>
    constexpr void shuffle(T& items) {
        for (size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[static_cast<size_t>(below(static_cast<int>(i)))]);
    }

private:
    static constexpr uint64_t rotate(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::array<uint64_t, 4> state_{};
};

} // namespace velmora::generator
