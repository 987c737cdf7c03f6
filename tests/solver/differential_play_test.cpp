// Random play on every level, each key played twice: by the real engine (its workers on the
// virtual clock, until every one has finished and nothing crumbles any more) and by the
// solver's settled model. After every key both must hold the same board, block cell, move
// budget, gate phase and finish. The keys are the ones players press and solutions never
// do as well: into walls, into one-way floors from the closed side, on after a loss.
#include "engine_and_model.h"

#include "levels/builtin/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

using testing::Engine;

constexpr int kMovesPerLevel = 300;
// A try ends when the level is won, a few keys after no key changes anything any more, or
// after this many keys.
constexpr int kMovesPerTry = 60;
constexpr int kKeysAfterStuck = 3;

// Plays one key on both; false (with the failure reported) when they disagree.
bool playKey(Engine& engine, solver::SettledState& model, Direction d, const TeleportPairs& pairs,
             const std::string& context) {
    const auto difference = testing::playBoth(engine, model, d, pairs);
    if (!difference) return true;
    ADD_FAILURE() << context << "\n" << *difference;
    return false;
}

void playAtRandom(int level) {
    const unsigned seed = 7919u * static_cast<unsigned>(level + 1);
    std::mt19937 random(seed);
    const TeleportPairs& pairs = teleportPairs(level);
    Engine engine;
    engine.load(level);
    solver::SettledState model = solver::initialState(grid(level), moveBudget(level));
    std::string keys;  // since the level was last loaded
    int stuckKeys = 0;
    for (int move = 0; move < kMovesPerLevel; ++move) {
        const Direction d = kDirections[random() % 4];
        keys += solver::letterOf(d);
        if (!playKey(engine, model, d, pairs,
                     "level " + std::to_string(level) + ", seed " + std::to_string(seed) +
                         ", keys since the load: " + keys))
            return;

        const bool stuck = std::none_of(kDirections.begin(), kDirections.end(), [&](Direction next) {
            return solver::applyMove(model, next, pairs).has_value();
        });
        stuckKeys = stuck ? stuckKeys + 1 : 0;
        if (solver::isFinished(model) || stuckKeys > kKeysAfterStuck || keys.size() >= kMovesPerTry) {
            engine.load(level);
            model = solver::initialState(grid(level), moveBudget(level));
            keys.clear();
            stuckKeys = 0;
        }
    }
}

TEST(DifferentialPlay, EngineAndSettledModelAgreeOnRandomPlayOnEveryLevel) {
    buildLevelTables();
    for (int level = 0; level < kLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        playAtRandom(level);
    }
}

// Shipped levels are walled in; a drawn board need not be. Moving right from the last
// column enters the first column of the next row, and a slide from there that hands over to
// an arrow must not turn the cell "behind" it, at the other end of the previous row, to ice.
TEST(DifferentialPlay, AgreesAtTheOpenEdgeOfADrawnBoard) {
    const std::vector<std::string_view> rows = {
        "..............................",
        "............................#S",
        "ii>o#.........................",
    };
    std::string text;
    for (int row = 0; row < kRows; ++row)
        text += std::string(row < 3 ? rows[static_cast<size_t>(row)] : std::string_view(
                                                                         "..............................")) + "\n";
    Engine engine;
    engine.lay(rows);
    solver::SettledState model = solver::stateFromCodes(parseLevelText(text), -1);
    const TeleportPairs none;
    playKey(engine, model, Direction::Right, none, "a right move off the last column");
}

} // namespace
} // namespace velmora
