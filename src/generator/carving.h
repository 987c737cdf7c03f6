#pragma once
// How the pieces of a route are carved (route_plan.h): the cells a route may take, steps
// between cells, and Carving, which takes the cells of one piece on a copy of the plan and
// writes it back only when the whole piece fits.
#include "generator/route_plan.h"

#include "core/tiles/tile_codes.h"
#include "solver/settled_model.h"

#include <array>
#include <vector>

namespace velmora::generator::carving {

// The cells a route may take: two rows and a column of room for the walls round it.
inline constexpr int kTopRow = 2;
inline constexpr int kBottomRow = kRows - 3;
inline constexpr int kLeftColumn = 1;
inline constexpr int kRightColumn = kColumns - 2;

inline bool inPlay(int cell) {
    if (cell < 0) return false;
    const int row = rowOf(cell);
    const int column = columnOf(cell);
    return row >= kTopRow && row <= kBottomRow && column >= kLeftColumn && column <= kRightColumn;
}

inline int next(int cell, Direction d) { return cell < 0 ? -1 : neighbourOf(cell, d); }

inline Direction opposite(Direction d) {
    switch (d) {
    case Direction::Left: return Direction::Right;
    case Direction::Up: return Direction::Down;
    case Direction::Right: return Direction::Left;
    case Direction::Down: return Direction::Up;
    }
    return d;
}

inline std::array<Direction, 2> across(Direction d) {
    if (d == Direction::Left || d == Direction::Right) return {Direction::Up, Direction::Down};
    return {Direction::Left, Direction::Right};
}

inline std::vector<Direction> shuffledDirections(Random& random) {
    std::vector<Direction> directions(kDirections.begin(), kDirections.end());
    random.shuffle(directions);
    return directions;
}

inline int32_t arrowCode(Direction d) {
    switch (d) {
    case Direction::Left: return tile::ArrowLeft;
    case Direction::Up: return tile::ArrowUp;
    case Direction::Right: return tile::ArrowRight;
    case Direction::Down: return tile::ArrowDown;
    }
    return tile::ArrowLeft;
}

// One piece being carved: it works on a copy and writes it back only when the piece fits.
class Carving {
public:
    explicit Carving(Plan& plan, bool room = false) : plan_(plan), work_(plan), piece_(plan.pieces()) {
        work_.pieceIsRoom.push_back(room);
    }

    // Takes a cell for the route: free, on the play area, and touching no route cell of an
    // earlier piece but the head the piece starts from.
    bool take(int cell, int32_t code) {
        if (!inPlay(cell) || work_.use[static_cast<size_t>(cell)] != Use::Free) return false;
        for (Direction d : kDirections) {
            const int beside = next(cell, d);
            if (beside < 0 || beside == plan_.head) continue;
            const auto b = static_cast<size_t>(beside);
            if (work_.use[b] == Use::Route && work_.owner[b] != piece_) return false;
        }
        const auto c = static_cast<size_t>(cell);
        work_.use[c] = Use::Route;
        work_.codes[c] = code;
        work_.owner[c] = static_cast<int16_t>(piece_);
        return true;
    }

    // Keeps a cell a wall; a route cell cannot be one.
    bool wall(int cell) {
        if (cell < 0 || work_.use[static_cast<size_t>(cell)] == Use::Route) return false;
        const int row = rowOf(cell);
        if (row < kTopRow - 1 || row > kBottomRow + 1) return false;
        work_.use[static_cast<size_t>(cell)] = Use::Wall;
        work_.codes[static_cast<size_t>(cell)] = tile::Wall;
        return true;
    }

    // The block's move in direction d onto `cell` (its arrival, not every cell it passes).
    void move(Direction d, int cell, Arrival by, bool counted) {
        work_.keys.push_back(solver::letterOf(d));
        arrive(cell, d, by);
        if (counted) ++work_.counted;
        work_.head = cell;
    }

    // A cell passed over or arrived on without a key of its own (thrown across, slid over).
    void arrive(int cell, Direction d, Arrival by, int countedBefore = -1) {
        work_.route.push_back({cell, d, by, countedBefore < 0 ? work_.counted : countedBefore, piece_});
        ++work_.visits[static_cast<size_t>(cell)];
    }

    Plan& work() { return work_; }
    int head() const { return work_.head; }
    void keep() { plan_ = std::move(work_); }

private:
    Plan& plan_;
    Plan work_;
    int piece_;
};

// ---- Rooms


inline Direction directionBetween(int from, int to) {
    for (Direction d : kDirections)
        if (next(from, d) == to) return d;
    return Direction::Left;
}

// The cell `along` steps in d and `aside` steps in e from `cell`, or -1 off the board.
inline int offset(int cell, Direction d, int along, Direction e, int aside) {
    for (int i = 0; i < along && cell >= 0; ++i) cell = next(cell, d);
    for (int i = 0; i < aside && cell >= 0; ++i) cell = next(cell, e);
    return cell;
}


} // namespace velmora::generator::carving
