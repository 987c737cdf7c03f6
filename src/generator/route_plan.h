#pragma once
// A level drawn from the route its block is meant to walk. Pieces are carved one after the
// other from where the route stands (its head): rooms the block must cover cell by cell,
// corridors, throws along an arrow's line, slides over ice, loops back onto a floor that
// needs more visits, jumps between teleporters. Each piece keeps a wall between itself and
// the pieces before it, but for the cell it starts from, so the level reads as rooms and
// corridors. The keys that walk the route are kept with it: the solver replays them before
// it is asked anything harder.
#include "generator/random.h"

#include "core/board.h"
#include "core/direction.h"
#include "levels/level_file.h"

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

// The pieces. Each tries a few directions and shapes from the head and returns false,
// leaving the plan as it was, when none fits.

// A rectangle (with a corner cut off now and then) covered by a path from the cell it is
// entered by to a cell on its edge.
bool addRoom(Plan& plan, Random& random, int longSide, int shortSide);
// A straight corridor of `length` cells, turning once now and then.
bool addCorridor(Plan& plan, Random& random, int length);
// An arrow beside the head that throws the block `first` along a corridor to a wall, or to a
// second arrow that turns the throw to `turn` (across `first`) and on to a wall.
bool addThrow(Plan& plan, Random& random, Direction first, std::optional<Direction> turn);
// A line of ice the block slides over onto a floor.
bool addSlide(Plan& plan, Random& random, int length);
// A loop that comes back to the cell it leaves (the hub, which holds `hub`): a room of `wide`
// by `deep` cells with the hub in a corner (or only that room's edge, round a pillar),
// covered from the hub's one neighbour to its other, `laps` times; its cells hold `ring`.
// The block leaves the hub on its far side. Rooms with an even number of cells close.
bool addLoop(Plan& plan, Random& random, int32_t hub, int32_t ring, int laps, int wide, int deep);
// A teleporter beside the head, paired with one far away beside the next cell of the route.
bool addTeleport(Plan& plan, Random& random);

// The level's cells: the planned codes, walls round them, background elsewhere, the start.
CodeGrid drawPlan(const Plan& plan);

// Whether the route's cell may take a tile in place of its floor: a floor the route steps
// onto once, which is not the start.
bool isPlainStep(const Plan& plan, const Visit& visit);

} // namespace velmora::generator
