#pragma once
// Real levels on the real engine for the aids' tests: the rule and tile workers on the
// virtual clock, moves through the aids as the keys play them, and the board read back as
// a settled board once it has come to rest.
#include "app/aids/aids.h"
#include "solver/settled_model.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>
#include "solver/live_state.h"
#include "core/board.h"
#include "core/time/clock.h"
#include "core/game_state.h"
#include "core/time/rule_workers.h"
#include "core/tiles/tile_codes.h"
#include "player/level_flow.h"

#include <algorithm>

#include <string>

namespace velmora::testing {

class AidsEngine : public ::testing::Test {
protected:
    AidsEngine();
    ~AidsEngine() override;

    void load(int level);
    // One key through the aids, then until the board is at rest again.
    void play(Direction d);
    void play(const std::string& letters);
    aids::UndoOutcome undo();
    aids::RedoOutcome redo();
    // Lets every search asked so far answer, and shows the answers as the next frame would.
    aids::AidView answered();

    // Waits until every worker a move started has finished and nothing crumbles or fades.
    void waitForRest();

    VirtualClock clock;
};

// The live board as a settled board: every cell as it will settle, the block, the
// budget, the gate phase and the keys. Only meaningful at rest. (No twinkles run here:
// they would show on the background.)
solver::SettledState liveSettled();

// The first differing cells of two boards, for a failure message.
std::string differences(const solver::SettledState& got, const solver::SettledState& wanted);



namespace aids_engine_detail {

constexpr int kEndlessWorkers = 2;

inline bool boardAtRest(const VirtualClock& clock) {
    return clock.sleeperCount() == kEndlessWorkers && !ruleWorkers().moveRunning() &&
           std::none_of(board.begin(), board.end(), [](const BoardCell& cell) {
               const int32_t code = cell.load();
               return tile::isCrumbling(code) || tile::isIceTrail(code);
           });
}

} // namespace aids_engine_detail

inline AidsEngine::AidsEngine() {
    resetGameState();
    completionFadeAlpha = 0;
    ruleWorkers().decayTiles.launch();
    ruleWorkers().cycleTeleporters.launch();
}

inline AidsEngine::~AidsEngine() {
    aids::stopAids();
    requestEndlessStop();
    ruleWorkers().waitTileWorkers();
    ruleWorkers().waitOneShots();
    waitForLoadLevel();
    clearEndlessStop();
}

inline void AidsEngine::load(int level) {
    currentLevel = level;
    launchLoadLevel();
    waitForRest();
    aids::update(aids::Clock::now());
}

inline void AidsEngine::play(Direction d) {
    aids::playMove(d);
    waitForRest();
}

inline void AidsEngine::play(const std::string& letters) {
    for (char letter : letters) play(*solver::directionOfLetter(letter));
}

inline aids::UndoOutcome AidsEngine::undo() {
    const aids::UndoOutcome outcome = aids::undo();
    waitForRest();
    return outcome;
}

inline aids::RedoOutcome AidsEngine::redo() {
    const aids::RedoOutcome outcome = aids::redo();
    waitForRest();
    return outcome;
}

inline aids::AidView AidsEngine::answered() {
    aids::waitForAnswers();
    const auto now = aids::Clock::now();
    aids::update(now);
    return aids::view(now);
}

inline void AidsEngine::waitForRest() {
    constexpr int kSlice = 100;
    constexpr int kCrumble = 700;        // five decay sweeps, after the settle run's wait
    constexpr int kLongestMove = 10000;  // a chain of boosts waits 500 ms per arrow
    clock.settle();
    for (int waited = 0; waited < kLongestMove && (waited < kCrumble || !aids_engine_detail::boardAtRest(clock));
         waited += kSlice)
        clock.advance(kSlice);
    waitForLoadLevel();
    ASSERT_TRUE(aids_engine_detail::boardAtRest(clock)) << "the board never came to rest";
}

inline solver::SettledState liveSettled() { return solver::captureLiveState(); }

inline std::string differences(const solver::SettledState& got, const solver::SettledState& wanted) {
    std::string text;
    int shown = 0;
    for (int cell = 0; cell < kCellCount && shown < 8; ++cell) {
        if (got.code(cell) == wanted.code(cell)) continue;
        text += " cell " + std::to_string(cell) + ": " + std::to_string(got.code(cell)) +
                " instead of " + std::to_string(wanted.code(cell)) + ";";
        ++shown;
    }
    text += " block " + std::to_string(got.player) + " / " + std::to_string(wanted.player);
    text += ", moves left " + std::to_string(got.movesLeft) + " / " + std::to_string(wanted.movesLeft);
    text += ", gate phase " + std::to_string(got.gatePhase) + " / " + std::to_string(wanted.gatePhase);
    text += ", keys";
    for (const bool taken : got.keys) text += taken ? " 1" : " 0";
    text += " /";
    for (const bool taken : wanted.keys) text += taken ? " 1" : " 0";
    return text;
}

} // namespace velmora::testing
