#include "app/sound/sound_cues.h"

#include "app/aids/aids.h"
#include "app/overlays/level_won.h"
#include "app/options/extras.h"
#include "core/time/events.h"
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

bool deadEndKnown() {
    return screenShown(currentLevel.load(), selectionOpen.load()) == Screen::Play &&
           aids::view(aids::Clock::now()).deadEnd;
}

Extra extraOf(ActionSound sound) {
    return sound == ActionSound::Win ? Extra::WinBanner : Extra::ActionSounds;
}

} // namespace

void playActionCue(Audio& audio, ActionSound sound) {
    if (extraOn(extraOf(sound))) playAction(audio, sound);
}

void playPendingSounds(Audio& audio) {
    playPendingPickups(audio);
    const Heard now{ruleEventCounts(), levelsWonCount(), deadEndKnown()};
    if (!heard) heard = now;
    // Several events of a kind within one frame would restart one sound at one instant.
    for (std::size_t i = 0; i < kRuleEventCount; ++i)
        if (now.ruleEvents[i] != heard->ruleEvents[i]) playActionCue(audio, kRuleEventSounds[i]);
    if (now.deadEnd && !heard->deadEnd) playActionCue(audio, ActionSound::Lost);
    if (now.wins != heard->wins) playActionCue(audio, ActionSound::Win);
    heard = now;
}

} // namespace velmora
