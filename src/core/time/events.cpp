/*
 * Keeps totals that only rise, so publishers need no lock and a reader finds news by comparing
 * with its last look.
 */
#include "core/time/events.h"

#include <array>

namespace velmora {

std::atomic<uint32_t> pickupCount{0};
std::function<void()> onTeleportFlash;

void publishPickup() { pickupCount.fetch_add(1); }

namespace {
// Indexed by the enum's value, so kRuleEventCount must grow with RuleEvent.
std::array<std::atomic<uint32_t>, kRuleEventCount> ruleEvents{};
}

uint32_t ruleEventCount(RuleEvent event) { return ruleEvents[static_cast<std::size_t>(event)].load(); }
void publish(RuleEvent event) { ruleEvents[static_cast<std::size_t>(event)].fetch_add(1); }

} // namespace velmora
