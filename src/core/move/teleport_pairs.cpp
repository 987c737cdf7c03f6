/*
 * Keeps the pointer non-null from start-up, because LiveBoard::teleportPairs dereferences it
 * unchecked.
 */
#include "core/move/teleport_pairs.h"

namespace velmora {
namespace {
const TeleportPairs noPairs{};
}

std::atomic<const TeleportPairs*> activeTeleportPairs{&noPairs};

} // namespace velmora
