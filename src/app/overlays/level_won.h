#pragma once
// The last level won, as the win banner and the closing panel tell it. Main thread only.
#include <cstdint>
#include <optional>

namespace velmora {

struct LevelWon {
    int32_t level = 0;  // index
    int32_t moves = 0;  // counted moves it took
    int32_t par = 0;
    std::optional<int32_t> previousBest;  // the record before this win

    bool atPar() const { return moves <= par; }
    // Beats a record that was there: a first finish has none to beat.
    bool newRecord() const { return previousBest && moves < *previousBest; }
};

// Called once per level really finished (not skipped past).
void noteLevelWon(const LevelWon& won);
// How many levels were won in this run, and the last one.
uint32_t levelsWonCount();
std::optional<LevelWon> lastLevelWon();

} // namespace velmora
