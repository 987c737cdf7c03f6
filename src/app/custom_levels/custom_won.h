#pragma once
// The levels from files won in this run, as the end of a pack and the editor's trial play
// tell them. Main thread only.
#include <cstdint>
#include <optional>

namespace velmora {

struct CustomLevelWon {
    int32_t level = 0;  // its slot in the catalogue, from 30 on
    uint64_t hash = 0;  // its content hash: the slot may hold another pack's level later
    int32_t moves = 0;
    std::optional<int32_t> previousBest;  // the record before this win

    bool newRecord() const { return previousBest && moves < *previousBest; }
};

// Called once per level from a file really finished (not skipped past).
void noteCustomLevelWon(const CustomLevelWon& won);
uint32_t customLevelsWonCount();
std::optional<CustomLevelWon> lastCustomLevelWon();

} // namespace velmora
