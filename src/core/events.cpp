/*
 * Keeps the pickup count, which publishPickup raises by one, and the teleport flash callback.
 */
#include "core/events.h"

namespace velmora {

std::atomic<uint32_t> pickupCount{0};
std::function<void()> onTeleportFlash;

void publishPickup() { pickupCount.fetch_add(1); }

} // namespace velmora
