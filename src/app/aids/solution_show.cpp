#include "app/aids/solution_show.h"

#include "app/aids/aids.h"
#include "core/game_state.h"
#include "core/time/level_generation.h"
#include "levels/builtin/catalogue.h"
#include "par/par.h"
#include "player/level_flow.h"

#include <cstdint>

namespace velmora::aids {
namespace {

using Clock = std::chrono::steady_clock;

// Slow enough to follow each move with the eye, quick enough that thirty moves take no
// more than a quarter of a minute: a move at most every 450 ms, and never before the board
// has stood still for 250 ms.
constexpr std::chrono::milliseconds kShowPace{450};
constexpr std::chrono::milliseconds kShowRest{250};
constexpr std::chrono::seconds kNoWinShown{3};

struct Show {
    bool running = false;
    bool onBoard = false;    // the restarted level is on the board
    int32_t level = -1;
    uint32_t generation = 0;  // of the restarted level
    int played = 0;
    int total = 0;
    bool asked = false;
    Clock::time_point lastMove{};
    std::optional<Clock::time_point> restSince;
    std::optional<Clock::time_point> noWinAt;
    std::optional<uint32_t> shownOn;  // the level generation a move of the show was played on
};

Show show;

void end() {
    show.running = false;
    show.asked = false;
}

} // namespace

void startSolutionShow() {
    const int32_t level = currentLevel.load();
    if (level < 0 || !movesEnabled.load() || completionFadeAlpha > 0) return;
    resetLevel();
    const std::optional<uint32_t> shownOn = show.shownOn;
    show = Show{};
    show.running = true;
    show.level = level;
    show.total = isCustomLevel(level) ? 0 : static_cast<int>(levelSolution(level).size());
    show.shownOn = shownOn;
}

void stopSolutionShow() { end(); }

void stepSolutionShow(Clock::time_point now) {
    if (!show.running) return;
    // The restart's load first: the show plays on the level as it starts.
    if (!show.onBoard) {
        if (levelLoading.load() || loadedLevel.load() != show.level ||
            loadedGeneration.load() != currentLevelGeneration())
            return;
        show.onBoard = true;
        show.generation = currentLevelGeneration();
    }
    // Won (the fade has begun), left or started again: the show is over.
    if (currentLevelGeneration() != show.generation || completionFadeAlpha > 0 || currentLevel.load() != show.level) {
        end();
        return;
    }
    if (!show.asked) show.asked = askForShowMove();
    if (!boardAtRest()) {
        show.restSince.reset();
        return;
    }
    if (!show.restSince) show.restSince = now;
    if (now - *show.restSince < kShowRest || now - show.lastMove < kShowPace) return;
    const std::optional<ShowMoveAnswer> answer = takeShowMove();
    if (!answer) return;
    show.asked = false;
    if (!answer->move) {
        // A board already won has no next move: the fade is about to begin.
        if (!isLevelFinished()) show.noWinAt = now;
        end();
        return;
    }
    playMove(*answer->move);
    show.shownOn = show.generation;
    ++show.played;
    show.lastMove = now;
    show.restSince.reset();
}

std::optional<SolutionShowView> solutionShowView(Clock::time_point now) {
    if (show.running) return SolutionShowView{true, show.played, show.total, false};
    if (show.noWinAt && now - *show.noWinAt < kNoWinShown && currentLevelGeneration() == show.generation)
        return SolutionShowView{false, show.played, show.total, true};
    return std::nullopt;
}

bool solutionShownOnBoard() { return show.shownOn == currentLevelGeneration(); }

void resetSolutionShow() { show = Show{}; }

} // namespace velmora::aids
