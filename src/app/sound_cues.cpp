#include "app/sound_cues.h"

#include "app/aids/aids.h"
#include "app/level_won.h"
#include "core/events.h"
#include "core/game_state.h"

#include <array>
#include <optional>

namespace velmora {
namespace {

// In the order of RuleEvent.
constexpr std::array<ActionSound, kRuleEventCount> kRuleEventSounds{
    ActionSound::Step,  ActionSound::Crumble,    ActionSound::Boost,
    ActionSound::Slide, ActionSound::DoorOpened, ActionSound::Teleport};

struct Heard {
    std::array<uint32_t, kRuleEventCount> ruleEvents{};
    uint32_t wins = 0;
    bool deadEnd = false;
};

std::array<uint32_t, kRuleEventCount> ruleEventCounts() {
    std::array<uint32_t, kRuleEventCount> counts{};
    for (std::size_t i = 0; i < kRuleEventCount; ++i) counts[i] = ruleEventCount(static_cast<RuleEvent>(i));
    return counts;
}

// Whatever happened before the first frame (a level loaded at start) is not heard.
std::optional<Heard> heard;

bool deadEndShown() {
    return screenShown(currentLevel.load(), selectionOpen.load()) == Screen::Play &&
           aids::view(aids::Clock::now()).deadEnd;
}

} // namespace

void playPendingSounds(Audio& audio) {
    playPendingPickups(audio);
    const Heard now{ruleEventCounts(), levelsWonCount(), deadEndShown()};
    if (!heard) heard = now;
    // Several events of a kind within one frame would restart one sound at one instant.
    for (std::size_t i = 0; i < kRuleEventCount; ++i)
        if (now.ruleEvents[i] != heard->ruleEvents[i]) playAction(audio, kRuleEventSounds[i]);
    if (now.deadEnd && !heard->deadEnd) playAction(audio, ActionSound::Lost);
    if (now.wins != heard->wins) playAction(audio, ActionSound::Win);
    heard = now;
}

} // namespace velmora
