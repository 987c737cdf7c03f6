#pragma once
// The tile table: one row per tile code, holding every trait the code has. The rules, the
// level text, the legend, the records, the solver's bound and the resource painters all
// read their tile knowledge here (tile_codes.h, move_tables.h and cell_rules.h are lookups
// in it; the number on the block, the editor's palette names and the painters' visit pips
// are made from the rows too), so a new kind of tile that reuses existing mechanics is one
// row here (a code, a kind row, and a picture id if it gets a painter of its own), its
// painter in tools/resources, its wording in src/app/overlays/overlay_wording.cpp and its
// palette name in src/app/editor/editor_wording.cpp (both held to the kinds at compile
// time), and its row in tests/core/tile_table_test.cpp. A new level character also takes
// its line in the legend of docs/level-files.md, which a test holds to this table. A new
// variant of a kind (another visit count) needs neither painter nor wording.
//
// Directions in `sides` and `throws` are directions of movement: a floor entered "moving
// left" is entered through its right side.
#include "core/direction.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

// The kinds of tile a player tells apart: what the legend explains and what the records
// remember having met. Walls and the background are not among them: they explain themselves.
// A new kind goes last, with its row in kKindRows below.
enum class TileKind : uint8_t {
    Floor,
    MultiFloor,
    EndlessFloor,
    OneWayFloor,
    Arrow,
    Ice,
    Gate,
    Key,
    Door,
    Teleporter,
    Crumbling,
};

namespace tile {

// ---- What a row says

// Where the code belongs in a level's outline: the closure check of the level text asks
// every cell in play to be fenced in by walls.
enum class Area : uint8_t {
    Outside,  // the background around the board (and every unlisted code)
    Wall,     // walls and wall pieces: they close the play area
    Play,     // everything the block can stand on, cross or open up during play
};

// What a step onto the code does.
enum class Step : uint8_t {
    Blocked,   // the block stays
    Enter,     // the block steps on, from the directions in `sides`, and the cell is occupied
    Boost,     // the block steps on and is thrown in the direction `throws`
    Slide,     // the block steps on and a slide follows
    Teleport,  // the block is carried beyond the paired teleporter
};

// What a slide does with the code.
enum class Slide : uint8_t {
    Stops,        // the slide stops in front of it
    Passes,       // the slide runs over it
    EndsOnFloor,  // the slide ends on it and the last cell passed turns to trail at once
    EndsOnStand,  // the slide ends on it; the last cell passed keeps its occupied form
    EndsOnArrow,  // the slide ends on it and a boost follows
};

// What a boost run does with the code; an arrow (`throws`) stops it or turns it.
enum class Boost : uint8_t {
    Stops,
    Crosses,
};

// The painter that draws the code (tools/resources maps each to a painter function).
enum class Picture : uint8_t {
    Unused,
    Wall,
    AltWall,
    Background,
    SparkleRise,
    SparkleFade,
    Floor,
    Crumbling,
    Arrow,
    EndlessFloor,
    EntryFloor,
    MultiFloor,
    Occupied,  // the block's shadow over the picture of `drawnUnder`
    Gate,
    Door,
    Key,
    Ice,
    IceTrail,
    IceGate,
    Teleporter,
};
inline constexpr std::size_t kPictureCount = static_cast<std::size_t>(Picture::Teleporter) + 1;

// ---- The codes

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
// The tile sheet has a place for every code up to this one (16 x 9 places).
inline constexpr int32_t HighestCode = 142;

// ---- The traits of a row

// In a row, "the same code": the trait leaves the cell as it is.
inline constexpr int32_t kSame = -1;

// Directions of movement, as bits of `sides`.
constexpr uint8_t moving(Direction d) { return static_cast<uint8_t>(1u << static_cast<unsigned>(d)); }
inline constexpr uint8_t kMovingLeft = moving(Direction::Left);
inline constexpr uint8_t kMovingUp = moving(Direction::Up);
inline constexpr uint8_t kMovingRight = moving(Direction::Right);
inline constexpr uint8_t kMovingDown = moving(Direction::Down);
inline constexpr uint8_t kEverySide = kMovingLeft | kMovingUp | kMovingRight | kMovingDown;

struct TileRow {
    int32_t code = kSame;
    std::string_view name{};        // the code's name in the catalogue of tile codes
    std::optional<TileKind> kind{}; // what the player tells it apart as; occupied forms
                                    // count as the code they give back
    char character = 0;             // its character in level text; 0 for none
    Area area = Area::Outside;
    Picture picture = Picture::Unused;
    int32_t legendPicture = kSame;  // the picture that stands for it in the legend
    int32_t drawnUnder = kSame;     // an occupied form: the tile under the block's shadow

    // A step onto it, and the code under the block after the step (occupy): every code
    // becomes OccupiedFloor unless its row says otherwise.
    Step step = Step::Blocked;
    uint8_t sides = 0;                  // directions of movement a step may enter it by
    std::optional<Direction> throws{};  // an arrow: the direction it throws the block
    int32_t occupied = OccupiedFloor;   // occupy
    int32_t vacated = kSame;            // vacate: what an occupied form gives back when left

    // A slide: the code it leaves where it starts, where it passes, where the block rests.
    Slide slide = Slide::Stops;
    int32_t slideStart = kSame;
    int32_t slidePassed = kSame;
    int32_t slideRest = kSame;

    // A boost run: the code it leaves where it crosses, and whether the block slides on.
    Boost boost = Boost::Stops;
    int32_t boostCrossed = kSame;
    bool slippery = false;

    // Keys, doors and timed gates: letters 0 for A, 1 for B, 2 for C.
    int8_t key = -1;
    int8_t door = -1;                // its pieces become Floor once the letter's key is taken
    int32_t gateOpening = kSame;     // the code after a gate tick that opens
    int32_t gateClosing = kSame;     // the code after a gate tick that closes

    // Time: what one decay sweep makes of it; a plain occupied floor enters the crumble at
    // CrumblingFirst once the block has left it, or in the sweep that finds the block on it.
    int32_t decaysTo = kSame;
    bool startsCrumbling = false;

    // The level waits for it (the completion test), and the visits it still needs.
    bool unfinished = false;
    int8_t visits = 0;
};

// ---- Rows for the families of codes

constexpr TileRow crumbling(int32_t code, char character = 0) {
    return {.code = code, .name = "Crumbling", .kind = TileKind::Crumbling, .character = character,
            .area = Area::Wall, .picture = Picture::Crumbling, .legendPicture = 3,
            .decaysTo = code - 1, .unfinished = true};
}

constexpr TileRow arrow(int32_t code, std::string_view name, Direction d, char character) {
    return {.code = code, .name = name, .kind = TileKind::Arrow, .character = character,
            .area = Area::Play, .picture = Picture::Arrow, .step = Step::Boost, .sides = kEverySide,
            .throws = d, .slide = Slide::EndsOnArrow, .unfinished = true, .visits = 1};
}

constexpr TileRow occupiedForm(int32_t code, std::string_view name, int32_t givesBack, int32_t under) {
    return {.code = code, .name = name, .area = Area::Play, .picture = Picture::Occupied,
            .drawnUnder = under, .occupied = kSame, .vacated = givesBack};
}

// A boost run crosses it, leaving `leaves`; on a slippery code the block slides on.
constexpr TileRow crossedByBoosts(TileRow row, int32_t leaves, bool slippery = false) {
    row.boost = Boost::Crosses;
    row.boostCrossed = leaves;
    row.slippery = slippery;
    return row;
}

constexpr TileRow entryFloor(int32_t code, uint8_t sides, char character = 0) {
    return {.code = code, .name = "EntryFloor", .kind = TileKind::OneWayFloor,
            .character = character, .area = Area::Play, .picture = Picture::EntryFloor,
            .step = Step::Enter, .sides = sides, .unfinished = true, .visits = 1};
}

constexpr TileRow doorPiece(int32_t code, std::string_view name, int8_t letter, char character = 0) {
    return {.code = code, .name = name, .kind = TileKind::Door, .character = character,
            .area = Area::Play, .picture = Picture::Door, .door = letter};
}

constexpr TileRow key(int32_t code, std::string_view name, int8_t letter, char character) {
    return {.code = code, .name = name, .kind = TileKind::Key, .character = character,
            .area = Area::Play, .picture = Picture::Key, .step = Step::Enter, .sides = kEverySide,
            .slide = Slide::EndsOnStand, .boost = Boost::Crosses, .boostCrossed = CrumblingFirst,
            .key = letter};
}

constexpr TileRow multiFloor(int32_t code, std::string_view name, int8_t visits, int32_t occupied,
                             int32_t oneVisitLess, char character) {
    return {.code = code, .name = name, .kind = TileKind::MultiFloor, .character = character,
            .area = Area::Play, .picture = Picture::MultiFloor, .step = Step::Enter,
            .sides = kEverySide, .occupied = occupied, .slide = Slide::EndsOnStand,
            .boost = Boost::Crosses, .boostCrossed = oneVisitLess, .unfinished = true,
            .visits = visits};
}

constexpr TileRow teleporter(int32_t code, char character = 0) {
    return {.code = code, .name = "Teleporter", .kind = TileKind::Teleporter, .character = character,
            .area = Area::Play, .picture = Picture::Teleporter, .legendPicture = TeleporterFirst,
            .step = Step::Teleport, .sides = kEverySide};
}

// An ice trail fades this many codes a decay sweep, 134 down to 98 and then to Ice.
inline constexpr int32_t kIceTrailStep = 12;

constexpr TileRow iceTrail(int32_t code) {
    return {.code = code, .name = "IceTrail", .kind = TileKind::Ice, .area = Area::Play,
            .picture = Picture::IceTrail, .legendPicture = Ice, .step = Step::Slide,
            .sides = kEverySide, .occupied = kSame, .slide = Slide::Passes,
            .slidePassed = IceTrailFirst, .slideRest = OccupiedIce, .boost = Boost::Crosses,
            .boostCrossed = IceTrailFirst, .slippery = true, .decaysTo = code - kIceTrailStep};
}

constexpr TileRow sparkle(int32_t code, std::string_view name, Picture picture) {
    return {.code = code, .name = name, .area = Area::Outside, .picture = picture};
}

// ---- The rows, one per listed code

inline constexpr std::array kTileRows{
    TileRow{.code = Wall, .name = "Wall", .character = '#', .area = Area::Wall, .picture = Picture::Wall},
    crumbling(1, '%'), crumbling(2), crumbling(3), crumbling(4), crumbling(5),
    TileRow{.code = Floor, .name = "Floor", .kind = TileKind::Floor, .character = 'o',
            .area = Area::Play, .picture = Picture::Floor, .step = Step::Enter, .sides = kEverySide,
            .slide = Slide::EndsOnFloor, .boost = Boost::Crosses, .boostCrossed = CrumblingFirst,
            .unfinished = true, .visits = 1},
    TileRow{.code = AltWall, .name = "AltWall", .character = 'c', .area = Area::Wall,
            .picture = Picture::AltWall},
    arrow(ArrowLeft, "ArrowLeft", Direction::Left, '<'),
    arrow(ArrowUp, "ArrowUp", Direction::Up, '^'),
    arrow(ArrowRight, "ArrowRight", Direction::Right, '>'),
    arrow(ArrowDown, "ArrowDown", Direction::Down, 'v'),
    TileRow{.code = EndlessFloor, .name = "EndlessFloor", .kind = TileKind::EndlessFloor,
            .character = 'x', .area = Area::Play, .picture = Picture::EndlessFloor,
            .step = Step::Enter, .sides = kEverySide, .occupied = OccupiedEndless,
            .slide = Slide::EndsOnFloor, .boost = Boost::Crosses},
    TileRow{.code = Background, .name = "Background", .character = '.', .area = Area::Outside,
            .picture = Picture::Background},
    // The block's start in level text; it crumbles under the block.
    TileRow{.code = OccupiedFloor, .name = "OccupiedFloor", .character = 'S', .area = Area::Play,
            .picture = Picture::Occupied, .drawnUnder = Floor, .startsCrumbling = true},
    occupiedForm(OccupiedEndless, "OccupiedEndless", EndlessFloor, EndlessFloor),
    occupiedForm(OccupiedGate, "OccupiedGate", GateOpen, GateOpen),
    crossedByBoosts(occupiedForm(OccupiedMulti2, "OccupiedMulti2", Floor, MultiFloor2), Floor),
    crossedByBoosts(occupiedForm(OccupiedMulti3, "OccupiedMulti3", MultiFloor2, MultiFloor3), MultiFloor2),
    crossedByBoosts(occupiedForm(OccupiedMulti4, "OccupiedMulti4", MultiFloor3, MultiFloor4), MultiFloor3),
    // One-way floors: the fourteen non-empty proper subsets of the directions, each once.
    entryFloor(36, kMovingDown, 'd'),
    entryFloor(37, kMovingUp),
    entryFloor(38, kMovingLeft, 'b'),
    entryFloor(39, kMovingRight),
    entryFloor(40, kMovingDown | kMovingLeft, 'e'),
    entryFloor(41, kMovingUp | kMovingLeft, 'f'),
    entryFloor(42, kMovingUp | kMovingRight),
    entryFloor(43, kMovingDown | kMovingRight),
    entryFloor(44, kMovingRight | kMovingLeft, 'h'),
    entryFloor(45, kMovingDown | kMovingUp),
    entryFloor(46, kMovingUp | kMovingRight | kMovingLeft),
    entryFloor(47, kMovingDown | kMovingUp | kMovingRight, 'j'),
    entryFloor(48, kMovingDown | kMovingRight | kMovingLeft, 'k'),
    entryFloor(49, kMovingDown | kMovingUp | kMovingLeft),
    TileRow{.code = GateClosed, .name = "GateClosed", .kind = TileKind::Gate, .character = 'g',
            .area = Area::Play, .picture = Picture::Gate, .gateOpening = GateOpen},
    TileRow{.code = GateOpen, .name = "GateOpen", .kind = TileKind::Gate, .area = Area::Play,
            .picture = Picture::Gate, .step = Step::Enter, .sides = kEverySide,
            .occupied = OccupiedGate, .slide = Slide::EndsOnStand, .gateClosing = GateClosed},
    doorPiece(62, "DoorA", 0, 'D'), doorPiece(63, "DoorA", 0, 'E'), doorPiece(64, "DoorA", 0),
    doorPiece(65, "DoorA", 0), doorPiece(66, "DoorA", 0), doorPiece(67, "DoorA", 0, 'F'),
    doorPiece(68, "DoorB", 1, 'H'), doorPiece(69, "DoorB", 1), doorPiece(70, "DoorB", 1),
    doorPiece(71, "DoorB", 1), doorPiece(72, "DoorB", 1), doorPiece(73, "DoorB", 1, 'I'),
    doorPiece(74, "DoorC", 2), doorPiece(75, "DoorC", 2), doorPiece(76, "DoorC", 2),
    doorPiece(77, "DoorC", 2), doorPiece(78, "DoorC", 2), doorPiece(79, "DoorC", 2, 'O'),
    key(KeyA, "KeyA", 0, 'K'),
    key(KeyB, "KeyB", 1, 'L'),
    key(KeyC, "KeyC", 2, 'M'),
    multiFloor(MultiFloor2, "MultiFloor2", 2, OccupiedMulti2, Floor, 'p'),
    multiFloor(MultiFloor3, "MultiFloor3", 3, OccupiedMulti3, MultiFloor2, 'q'),
    multiFloor(MultiFloor4, "MultiFloor4", 4, OccupiedMulti4, MultiFloor3, 'r'),
    TileRow{.code = Ice, .name = "Ice", .kind = TileKind::Ice, .character = 'i', .area = Area::Play,
            .picture = Picture::Ice, .step = Step::Slide, .sides = kEverySide, .occupied = kSame,
            .slide = Slide::Passes, .slideStart = IceTrailFirst, .slidePassed = IceTrailFirst,
            .slideRest = OccupiedIce, .boost = Boost::Crosses, .boostCrossed = IceTrailFirst,
            .slippery = true},
    crossedByBoosts(occupiedForm(OccupiedIce, "OccupiedIce", IceTrailFirst, Ice), IceTrailFirst, true),
    occupiedForm(OccupiedIceGate, "OccupiedIceGate", IceGateA, IceGateA),
    TileRow{.code = IceGateA, .name = "IceGateA", .kind = TileKind::Gate, .area = Area::Play,
            .picture = Picture::IceGate, .step = Step::Slide, .sides = kEverySide,
            .occupied = kSame, .gateOpening = IceGateB},
    TileRow{.code = IceGateB, .name = "IceGateB", .kind = TileKind::Gate, .area = Area::Play,
            .picture = Picture::IceGate, .slide = Slide::Passes, .slideRest = OccupiedIceGate,
            .gateClosing = IceGateA},
    teleporter(92, 'T'), teleporter(93), teleporter(94), teleporter(95),
    iceTrail(IceTrailLast), iceTrail(IceTrail2), iceTrail(IceTrail3), iceTrail(IceTrailFirst),
    sparkle(124, "SparkleFade", Picture::SparkleFade), sparkle(125, "SparkleFade", Picture::SparkleFade),
    sparkle(126, "SparkleFade", Picture::SparkleFade), sparkle(127, "SparkleFade", Picture::SparkleFade),
    sparkle(128, "SparkleFade", Picture::SparkleFade), sparkle(129, "SparkleFade", Picture::SparkleFade),
    sparkle(130, "SparkleFade", Picture::SparkleFade), sparkle(131, "SparkleFade", Picture::SparkleFade),
    sparkle(135, "SparkleRise", Picture::SparkleRise), sparkle(136, "SparkleRise", Picture::SparkleRise),
    sparkle(137, "SparkleRise", Picture::SparkleRise), sparkle(138, "SparkleRise", Picture::SparkleRise),
    sparkle(139, "SparkleRise", Picture::SparkleRise), sparkle(140, "SparkleRise", Picture::SparkleRise),
    sparkle(141, "SparkleRise", Picture::SparkleRise), sparkle(142, "SparkleRise", Picture::SparkleRise),
};

// ---- The kinds

inline constexpr int32_t kNotTaught = kSame;

struct KindRow {
    TileKind kind;
    std::string_view word{};     // its name in the records file
    bool codesApart = false;     // each code is a variant of its own: its own legend line and,
                                 // for --needs, its own mechanic (visit counts, one-way sides)
    bool announced = true;       // the note on new tiles names it
    int32_t neutral = kNotTaught;  // for --needs: what stands in for it when its mechanic is
                                   // taken away; kNotTaught for what every level is made of
};

// In TileKind order. --needs puts walls in place of the cells a level must use (plain floor
// would add cells to visit), plain floors in place of multi-visit floors, and endless floors
// in place of keys (the cell stays walkable, only the doors stay shut).
inline constexpr std::array kKindRows{
    KindRow{.kind = TileKind::Floor, .word = "floor"},
    KindRow{.kind = TileKind::MultiFloor, .word = "multi", .codesApart = true, .neutral = Floor},
    KindRow{.kind = TileKind::EndlessFloor, .word = "endless", .neutral = Wall},
    KindRow{.kind = TileKind::OneWayFloor, .word = "one-way", .codesApart = true, .neutral = Wall},
    KindRow{.kind = TileKind::Arrow, .word = "arrow", .neutral = Wall},
    KindRow{.kind = TileKind::Ice, .word = "ice", .neutral = Wall},
    KindRow{.kind = TileKind::Gate, .word = "gate", .neutral = Wall},
    KindRow{.kind = TileKind::Key, .word = "key", .neutral = EndlessFloor},
    KindRow{.kind = TileKind::Door, .word = "door", .neutral = Wall},
    KindRow{.kind = TileKind::Teleporter, .word = "teleporter", .neutral = Wall},
    // It comes with the first floor left behind: no note, and nothing to teach.
    KindRow{.kind = TileKind::Crumbling, .word = "crumbling", .announced = false},
};

constexpr const KindRow& kindRowOf(TileKind kind) { return kKindRows[static_cast<std::size_t>(kind)]; }

// ---- Lookups

namespace detail {

inline constexpr std::size_t kPlaces = static_cast<std::size_t>(HighestCode) + 1;

constexpr std::array<TileRow, kPlaces> rowsByCode() {
    std::array<TileRow, kPlaces> byCode{};
    for (std::size_t code = 0; code < kPlaces; ++code) byCode[code].code = static_cast<int32_t>(code);
    for (const TileRow& row : kTileRows) byCode[static_cast<std::size_t>(row.code)] = row;
    return byCode;
}

inline constexpr std::array<TileRow, kPlaces> kRowsByCode = rowsByCode();

// Every code is listed once and has a place on the sheet; every kind row stands at its kind.
constexpr bool rowsAreListedOnce() {
    for (std::size_t i = 0; i < kTileRows.size(); ++i) {
        if (kTileRows[i].code < 0 || kTileRows[i].code > HighestCode) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (kTileRows[j].code == kTileRows[i].code) return false;
    }
    return true;
}
constexpr bool kindRowsAreInOrder() {
    for (std::size_t i = 0; i < kKindRows.size(); ++i)
        if (static_cast<std::size_t>(kKindRows[i].kind) != i) return false;
    return true;
}
// A tile a player tells apart has a picture of its own (tools/resources paints it).
constexpr bool everyKindIsDrawn() {
    for (const TileRow& row : kTileRows)
        if (row.kind && row.picture == Picture::Unused) return false;
    return true;
}
static_assert(rowsAreListedOnce(), "one row per code, each within the tile sheet");
static_assert(everyKindIsDrawn(), "every row of a kind names its picture");
static_assert(kindRowsAreInOrder(), "one kind row per TileKind, in TileKind order");

} // namespace detail

// Unlisted codes (and codes off the table) block steps, stop slides and boosts, need no
// visit and become OccupiedFloor under the block.
inline constexpr TileRow kUnlisted{};

constexpr const TileRow& tableRow(int32_t code) {
    return code >= 0 && code <= HighestCode ? detail::kRowsByCode[static_cast<std::size_t>(code)]
                                            : kUnlisted;
}

// A trait that may read kSame, resolved for `code`.
constexpr int32_t orSame(int32_t trait, int32_t code) { return trait == kSame ? code : trait; }

// A code that will never again let the block in: it blocks every step, slide and boost,
// nothing opens, turns or gives it back, and whatever time makes of it is closed as well.
constexpr bool isClosedForGood(int32_t code) {
    const TileRow& row = tableRow(code);
    if (row.step != Step::Blocked || row.slide != Slide::Stops || row.boost != Boost::Stops ||
        row.door >= 0 || row.gateOpening != kSame || row.gateClosing != kSame || row.vacated != kSame)
        return false;
    if (row.startsCrumbling) return isClosedForGood(CrumblingFirst);
    return row.decaysTo == kSame || isClosedForGood(row.decaysTo);
}

} // namespace tile

inline constexpr std::size_t kTileKindCount = tile::kKindRows.size();

} // namespace velmora
