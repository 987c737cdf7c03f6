#pragma once
// Facts the rules publish for the presentation: the rules never play a sound or touch a
// drawable themselves. The main loop turns a new pickup into the pickup sound.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace velmora {

// Counts keys taken (by step, slide or boost); the main loop plays the pickup sound once
// for every increase it sees.
extern std::atomic<uint32_t> pickupCount;
void publishPickup();

// Moments the player hears, each counted at the one place the rules make it happen. The
// main loop plays a sound for every count that rose since it last looked.
enum class RuleEvent { Step, Crumble, Boost, Slide, DoorOpened, Teleport };
inline constexpr std::size_t kRuleEventCount = 6;
uint32_t ruleEventCount(RuleEvent event);
void publish(RuleEvent event);

// Called on the moving thread at the end of every teleport (the game launches the flash
// worker). Set once before the first move; empty in tests that do not care.
extern std::function<void()> onTeleportFlash;

} // namespace velmora
