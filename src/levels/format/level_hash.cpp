#include "levels/format/level_hash.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// FNV-1a, 64 bits: stable across builds and machines, which a record file needs.
constexpr uint64_t kOffset = 0xcbf29ce484222325ull;
constexpr uint64_t kPrime = 0x100000001b3ull;

void mix(uint64_t& hash, int32_t value) {
    auto bits = static_cast<uint32_t>(value);
    for (int byte = 0; byte < 4; ++byte, bits >>= 8) {
        hash ^= bits & 0xFFu;
        hash *= kPrime;
    }
}

} // namespace

uint64_t levelContentHash(const LevelFile& level) {
    uint64_t hash = kOffset;
    for (const int32_t code : level.codes) mix(hash, code);
    mix(hash, level.moves);
    // A pair names the same link whichever way round and in whatever order it is listed.
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (const TeleporterPair& pair : level.teleporters)
        pairs.emplace_back(std::min(pair.first, pair.second), std::max(pair.first, pair.second));
    std::sort(pairs.begin(), pairs.end());
    for (const auto& [first, second] : pairs) {
        mix(hash, first);
        mix(hash, second);
    }
    return hash;
}

} // namespace velmora
