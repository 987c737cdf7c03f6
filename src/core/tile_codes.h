#pragma once
// Every tile code the board can hold. A code decides both the cell's rule and its picture.
#include <cstdint>

namespace velmora::tile {

inline constexpr int32_t Wall = 0;
inline constexpr int32_t CrumblingLast = 1;   // 1..5 count down to Wall
inline constexpr int32_t CrumblingFirst = 5;
inline constexpr int32_t Floor = 6;
inline constexpr int32_t AltWall = 12;
inline constexpr int32_t ArrowLeft = 18;
inline constexpr int32_t ArrowUp = 19;
inline constexpr int32_t ArrowRight = 20;
inline constexpr int32_t ArrowDown = 21;
inline constexpr int32_t EndlessFloor = 24;
inline constexpr int32_t Background = 29;
inline constexpr int32_t OccupiedFloor = 30;
inline constexpr int32_t OccupiedEndless = 31;
inline constexpr int32_t OccupiedGate = 32;
inline constexpr int32_t OccupiedMulti2 = 33;
inline constexpr int32_t OccupiedMulti3 = 34;
inline constexpr int32_t OccupiedMulti4 = 35;
inline constexpr int32_t EntryFloorFirst = 36;  // 36..49: one-way floors
inline constexpr int32_t EntryFloorLast = 49;
inline constexpr int32_t GateClosed = 60;
inline constexpr int32_t GateOpen = 61;
inline constexpr int32_t DoorAFirst = 62;  // 62..67
inline constexpr int32_t DoorALast = 67;
inline constexpr int32_t DoorBFirst = 68;  // 68..73
inline constexpr int32_t DoorBLast = 73;
inline constexpr int32_t DoorCFirst = 74;  // 74..79
inline constexpr int32_t DoorCLast = 79;
inline constexpr int32_t KeyA = 80;
inline constexpr int32_t KeyB = 81;
inline constexpr int32_t KeyC = 82;
inline constexpr int32_t MultiFloor2 = 83;
inline constexpr int32_t MultiFloor3 = 84;
inline constexpr int32_t MultiFloor4 = 85;
inline constexpr int32_t Ice = 86;
inline constexpr int32_t OccupiedIce = 87;
inline constexpr int32_t OccupiedIceGate = 88;
inline constexpr int32_t IceGateA = 90;
inline constexpr int32_t IceGateB = 91;
inline constexpr int32_t TeleporterFirst = 92;  // 92..95: four animation frames
inline constexpr int32_t TeleporterLast = 95;
inline constexpr int32_t IceTrailLast = 98;     // 134, 122, 110, 98 fade back to Ice
inline constexpr int32_t IceTrail2 = 110;
inline constexpr int32_t IceTrail3 = 122;
inline constexpr int32_t IceTrailFirst = 134;
inline constexpr int32_t SparkleFadeLast = 124;  // 131..124 fade back to Background
inline constexpr int32_t SparkleFadeFirst = 131;
inline constexpr int32_t SparkleRiseFirst = 135;  // 135..142 flare up
inline constexpr int32_t SparkleRiseLast = 142;
inline constexpr int32_t HighestCode = 142;

constexpr bool isCrumbling(int32_t c) { return c >= CrumblingLast && c <= CrumblingFirst; }
constexpr bool isArrow(int32_t c) { return c >= ArrowLeft && c <= ArrowDown; }
constexpr bool isEntryFloor(int32_t c) { return c >= EntryFloorFirst && c <= EntryFloorLast; }
constexpr bool isKey(int32_t c) { return c >= KeyA && c <= KeyC; }
constexpr bool isMultiFloor(int32_t c) { return c >= MultiFloor2 && c <= MultiFloor4; }
constexpr bool isTeleporter(int32_t c) { return c >= TeleporterFirst && c <= TeleporterLast; }
constexpr bool isIceTrail(int32_t c) {
    return c == IceTrailLast || c == IceTrail2 || c == IceTrail3 || c == IceTrailFirst;
}
// Ice and its trails: the cells a slide passes over.
constexpr bool isIce(int32_t c) { return c == Ice || isIceTrail(c); }
// Codes the decay worker changes: crumbling floors, ice trails, and an occupied floor once
// the block stands on it (which needs the block's cell as well).
constexpr bool decays(int32_t c) { return isCrumbling(c) || isIceTrail(c) || c == OccupiedFloor; }
constexpr bool isDoor(int32_t c) { return c >= DoorAFirst && c <= DoorCLast; }
constexpr bool isOccupiedForm(int32_t c) {
    return (c >= OccupiedEndless && c <= OccupiedMulti4) || c == OccupiedIce ||
           c == OccupiedIceGate;
}

// The code a cell takes while the block stands on it. Ice kinds are returned unchanged:
// the block does not stay on them, a slide follows.
constexpr int32_t occupy(int32_t code) {
    switch (code) {
    case EndlessFloor:
    case OccupiedEndless: return OccupiedEndless;
    case GateOpen: return OccupiedGate;
    case MultiFloor2: return OccupiedMulti2;
    case MultiFloor3: return OccupiedMulti3;
    case MultiFloor4: return OccupiedMulti4;
    case Ice:
    case IceTrailLast:
    case IceTrail2:
    case IceTrail3:
    case IceTrailFirst:
    case IceGateA:
    case OccupiedIce:
    case OccupiedIceGate:
    case OccupiedGate:
    case OccupiedMulti2:
    case OccupiedMulti3:
    case OccupiedMulti4: return code;
    default: return OccupiedFloor;
    }
}

// The code a cell gets back once the block has left it. A plain occupied floor (30) has
// no way back: it crumbles instead.
constexpr int32_t vacate(int32_t code) {
    switch (code) {
    case OccupiedEndless: return EndlessFloor;
    case OccupiedGate: return GateOpen;
    case OccupiedMulti2: return Floor;
    case OccupiedMulti3: return MultiFloor2;
    case OccupiedMulti4: return MultiFloor3;
    case OccupiedIce: return IceTrailFirst;
    case OccupiedIceGate: return IceGateA;
    default: return code;
    }
}

// Codes that keep a level from being finished.
constexpr bool isUnfinished(int32_t code) {
    return isCrumbling(code) || code == Floor || isArrow(code) || isEntryFloor(code) ||
           isMultiFloor(code);
}

} // namespace velmora::tile
