#pragma once
// Which codes a step may enter, which a slide passes and lands on, which a boost crosses:
// lookups in the tile table (core/tiles/tile_table.h).
#include "core/board.h"
#include "core/tiles/tile_codes.h"

#include <array>
#include <cstdint>

namespace velmora::rules {

constexpr int indexOf(Direction d) { return static_cast<int>(d); }

constexpr Direction opposite(Direction d) {
    return kDirections[static_cast<size_t>((indexOf(d) + 2) % 4)];
}

// The direction an arrow throws the block, and the arrow that throws it a given way.
constexpr Direction arrowDirection(int32_t arrow) { return *tile::tableRow(arrow).throws; }
constexpr int32_t arrowOf(Direction d) {
    for (const tile::TileRow& row : tile::kTileRows)
        if (row.throws == d) return row.code;
    return tile::Wall;
}

constexpr uint8_t sideBit(Direction d) { return tile::moving(d); }

inline constexpr uint8_t kL = sideBit(Direction::Left);
inline constexpr uint8_t kU = sideBit(Direction::Up);
inline constexpr uint8_t kR = sideBit(Direction::Right);
inline constexpr uint8_t kD = sideBit(Direction::Down);

// Directions of movement by which a step may enter each one-way floor 36..49: the fourteen
// non-empty proper subsets of the four directions, each once.
inline constexpr std::array<uint8_t, 14> kEntryFloorSides = [] {
    std::array<uint8_t, 14> sides{};
    for (size_t i = 0; i < sides.size(); ++i)
        sides[i] = tile::tableRow(tile::EntryFloorFirst + static_cast<int32_t>(i)).sides;
    return sides;
}();

constexpr bool entryFloorAdmits(int32_t code, Direction d) {
    return tile::isEntryFloor(code) && (tile::tableRow(code).sides & sideBit(d));
}

// Floors every direction may step onto, gates that stand open, keys and multi-visit floors.
constexpr bool isOpenToAllSides(int32_t code) {
    const tile::TileRow& row = tile::tableRow(code);
    return row.step == tile::Step::Enter && row.sides == tile::kEverySide;
}

constexpr bool isInStepSet(int32_t code, Direction d) {
    const tile::TileRow& row = tile::tableRow(code);
    return row.step == tile::Step::Enter && (row.sides & sideBit(d));
}

// A step onto these is followed by a slide.
constexpr bool startsSlide(int32_t code) { return tile::tableRow(code).step == tile::Step::Slide; }

constexpr bool slidePassesOver(int32_t code) { return tile::tableRow(code).slide == tile::Slide::Passes; }

// A slide ends by moving onto these; anything else stops it in front.
constexpr bool isSlideLanding(int32_t code) {
    const tile::Slide slide = tile::tableRow(code).slide;
    return slide != tile::Slide::Stops && slide != tile::Slide::Passes;
}

// A boost slides over every kind of ice, the occupied kind included.
constexpr bool isBoostIce(int32_t code) { return tile::tableRow(code).slippery; }

constexpr bool isBoostCrossing(int32_t code) { return tile::tableRow(code).boost == tile::Boost::Crosses; }

} // namespace velmora::rules
