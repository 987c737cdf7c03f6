#pragma once
// A level drawn from the route its block is meant to walk. Pieces are carved one after the
// other from where the route stands (its head): rooms the block must cover cell by cell,
// corridors, throws along an arrow's line, slides over ice, loops back onto a floor that
// needs more visits, jumps between teleporters. Each piece keeps a wall between itself and
// the pieces before it, but for the cell it starts from, so the level reads as rooms and
// corridors (the pieces: rooms.h, passages.h; how they are carved: carving.h). The keys
// that walk the route are kept with it: the solver replays them before it is asked anything
// harder.
#include "generator/random.h"

#include "core/board.h"
#include "core/direction.h"
#include "levels/format/level_file.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::generator {

// What a cell of the plan is for.
enum class Use : uint8_t {
    Free,   // nothing yet: background, or a wall once the level is drawn
    Route,  // the block stands on it or passes over it (teleporters included)
    Wall,   // must stay a wall: a pillar a loop goes round, the stop at a throw's end
};

// How the block came onto a cell of the route.
enum class Arrival : uint8_t { Step, Thrown, Slid, Teleported };

struct Visit {
    int cell;
    Direction moving;
    Arrival by;
    int countedBefore;  // counted moves played before the one that brought it there
    int piece;
};

struct Plan {
    std::array<int32_t, kCellCount> codes{};  // Background where nothing is planned
    std::array<Use, kCellCount> use{};
    std::array<int16_t, kCellCount> owner{};  // the piece that took the cell, -1 for none
    std::array<uint8_t, kCellCount> visits{};  // arrivals the route makes on the cell
    std::vector<bool> pieceIsRoom;            // by piece number
    int start = -1;
    int head = -1;          // where the block stands after the last piece
    std::string keys;       // the planned route, one letter per key (L U R D)
    int counted = 0;        // its counted moves
    std::vector<Visit> route;  // every arrival, in order
    std::vector<TeleporterPair> teleporters;

    Plan();
    int pieces() const { return static_cast<int>(pieceIsRoom.size()); }
};

// A new plan with the block at a cell chosen near the middle of the board.
Plan startPlan(Random& random);

// The level's cells: the planned codes, walls round them, background elsewhere, the start.
CodeGrid drawPlan(const Plan& plan);

// Whether the route's cell may take a tile in place of its floor: a floor the route steps
// onto once, which is not the start.
bool isPlainStep(const Plan& plan, const Visit& visit);

} // namespace velmora::generator
