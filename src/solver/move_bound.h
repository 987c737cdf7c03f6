#pragma once
// What a settled board still asks of the block, for the searches to cut with: whether
// every cell that needs a visit can still be reached, and a lower bound on the counted
// moves to the finish that holds on every kind of board (arrows, teleporters, ice).
#include "solver/settled_model.h"

#include <cstdint>
#include <span>
#include <vector>

namespace velmora::solver {

// True while every cell that still needs a visit lies in the block's reach: cells joined by
// anything that is not wall for good, teleporters joining their pairs.
bool everyVisitStillReachable(const SettledState& state, const TeleportPairs& pairs);

// Returned by movesStillNeeded when some cell that needs a visit can never be reached.
inline constexpr int kNoFinish = 1 << 20;

// Never more than the counted moves of any way to finish the level from `state`: the
// visits still owed on cells only a counted move can visit, plus the moves needed to walk
// between the groups of those cells (see move_bound.cpp for why it never overestimates).
int movesStillNeeded(const SettledState& state, const TeleportPairs& pairs);

// The cells of a level the block may ever enter (any other must be wall for good), with
// their neighbours, made once for a search that works out many bounds on one level.
using CellList = std::span<const int16_t>;
class CellGraph {
public:
    CellGraph(CellList cells, const TeleportPairs& pairs);

    struct Link {  // a teleporter entry and a cell its pair may set the block down on
        int16_t entry;
        int16_t arrival;
    };
    struct Arrival {
        int16_t index;
        Direction direction;
    };

    size_t size() const { return cells_.size(); }
    int cell(size_t index) const { return cells_[index]; }
    int indexOf(int cell) const { return cell >= 0 && cell < kCellCount ? index_[static_cast<size_t>(cell)] : -1; }
    // The index a step reaches (right from the last column enters the next row), and the
    // index of the neighbour a boost or slide moves to; -1 outside the graph.
    int step(size_t index, Direction d) const { return steps_[index][static_cast<size_t>(d)]; }
    int beside(size_t index, Direction d) const { return besides_[index][static_cast<size_t>(d)]; }
    const std::vector<Link>& links() const { return links_; }
    // Its colour on a chessboard, 0 or 1, and whether any cell lies in the first or last
    // column (where a step right or left enters another row).
    int colour(size_t index) const { return colours_[index]; }
    bool reachesSideEdge() const { return reachesSideEdge_; }
    const std::vector<Arrival>& arrivals() const { return arrivals_; }

private:
    std::vector<int16_t> cells_;
    std::array<int16_t, kCellCount> index_;
    std::vector<std::array<int16_t, 4>> steps_;
    std::vector<std::array<int16_t, 4>> besides_;
    std::vector<Link> links_;
    std::vector<Arrival> arrivals_;
    std::vector<uint8_t> colours_;
    bool reachesSideEdge_ = false;
};

int movesStillNeeded(const SettledState& state, const CellGraph& graph);

} // namespace velmora::solver
