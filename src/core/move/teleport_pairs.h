#pragma once
// Teleporter pairs of the level on the board: entering entries[k] carries the block past
// exits[k]. The level loader publishes the current level's pairs; moves read them.
#include <atomic>
#include <cstdint>
#include <vector>

namespace velmora {

struct TeleportPairs {
    std::vector<int32_t> entries;
    std::vector<int32_t> exits;
};

// Points at constant catalogue data (never freed), or at an empty record before any load.
extern std::atomic<const TeleportPairs*> activeTeleportPairs;

} // namespace velmora
