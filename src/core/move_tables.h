#pragma once
// Which codes a step may enter, which a slide passes and lands on, which a boost crosses.
#include "core/board.h"
#include "core/tile_codes.h"

#include <array>
#include <cstdint>

namespace velmora::rules {

constexpr int indexOf(Direction d) { return static_cast<int>(d); }

constexpr Direction opposite(Direction d) {
    return kDirections[static_cast<size_t>((indexOf(d) + 2) % 4)];
}

// Arrows are stored in Direction order: 18 left, 19 up, 20 right, 21 down.
constexpr Direction arrowDirection(int32_t arrow) {
    return kDirections[static_cast<size_t>(arrow - tile::ArrowLeft)];
}
constexpr int32_t arrowOf(Direction d) { return tile::ArrowLeft + indexOf(d); }

constexpr uint8_t sideBit(Direction d) { return static_cast<uint8_t>(1u << indexOf(d)); }

inline constexpr uint8_t kL = sideBit(Direction::Left);
inline constexpr uint8_t kU = sideBit(Direction::Up);
inline constexpr uint8_t kR = sideBit(Direction::Right);
inline constexpr uint8_t kD = sideBit(Direction::Down);

// Directions of movement by which a step may enter each one-way floor 36..49: the fourteen
// non-empty proper subsets of the four directions, each once.
inline constexpr std::array<uint8_t, 14> kEntryFloorSides{
    kD,           kU,           kL,           kR,           kD | kL,
    kU | kL,      kU | kR,      kD | kR,      kR | kL,      kD | kU,
    kU | kR | kL, kD | kU | kR, kD | kR | kL, kD | kU | kL,
};

constexpr bool entryFloorAdmits(int32_t code, Direction d) {
    return tile::isEntryFloor(code) &&
           (kEntryFloorSides[static_cast<size_t>(code - tile::EntryFloorFirst)] & sideBit(d));
}

// Floors every direction may step onto, gates that stand open, keys and multi-visit floors.
constexpr bool isOpenToAllSides(int32_t code) {
    return code == tile::Floor || code == tile::EndlessFloor || code == tile::GateOpen ||
           tile::isKey(code) || tile::isMultiFloor(code);
}

constexpr bool isInStepSet(int32_t code, Direction d) {
    return isOpenToAllSides(code) || entryFloorAdmits(code, d);
}

// A step onto these is followed by a slide.
constexpr bool startsSlide(int32_t code) { return tile::isIce(code) || code == tile::IceGateA; }

constexpr bool slidePassesOver(int32_t code) {
    return tile::isIce(code) || code == tile::IceGateB;
}

// A slide ends by moving onto these; anything else stops it in front.
constexpr bool isSlideLanding(int32_t code) {
    return isOpenToAllSides(code) || tile::isArrow(code);
}

// A boost slides over every kind of ice, the occupied kind included.
constexpr bool isBoostIce(int32_t code) {
    return tile::isIce(code) || code == tile::OccupiedIce;
}

constexpr bool isBoostCrossing(int32_t code) {
    return isBoostIce(code) || code == tile::Floor || code == tile::EndlessFloor ||
           tile::isKey(code) || tile::isMultiFloor(code) ||
           (code >= tile::OccupiedMulti2 && code <= tile::OccupiedMulti4);
}

} // namespace velmora::rules
