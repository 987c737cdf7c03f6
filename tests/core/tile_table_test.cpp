// The tile table against the catalogue of tile codes: for every listed code its step, slide,
// boost, change over time, unfinished mark, occupy and vacate, read through the lookups the
// rules use, with the one-way floors' sides, the slide endings, the boost crossings and the
// doors and gates as the rules of moves, slides, boosts and gates give them. The step set of
// each direction and the unfinished set, over every code, are checked here too: for the
// listed codes by their lines, for all others by the catalogue's rule for unlisted codes.
#include "core/tiles/cell_rules.h"
#include "core/tiles/move_tables.h"
#include "core/tiles/tile_codes.h"
#include "core/tiles/tile_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

using namespace tile;

constexpr int32_t kUnchanged = -1;

enum class StepIs { Blocked, Enters, Boosts, Slides, Teleports };
enum class SlideIs { Stops, Passes, EndsOnFloor, EndsOnStand, EndsOnArrow };
enum class BoostIs { Stops, Crosses, Arrow };

constexpr uint8_t L = kMovingLeft, U = kMovingUp, R = kMovingRight, D = kMovingDown;
constexpr uint8_t kAll = L | U | R | D;

// One line of the catalogue. A value left out reads as the catalogue's "blocked", "stops",
// "nothing" and "no"; `occupy` as its "any other code" (30).
struct CatalogueRow {
    std::vector<int32_t> codes{};
    std::string_view kind{};
    // Step: the directions of movement it is entered by, or the arrow's direction.
    StepIs step = StepIs::Blocked;
    uint8_t sides = 0;
    Direction arrow = Direction::Left;
    // Slide: what a passed cell becomes, and what it becomes if the slide stops on it; the
    // code the slide's start cell is left with.
    SlideIs slide = SlideIs::Stops;
    int32_t passed = kUnchanged;
    int32_t rests = kUnchanged;
    int32_t slideStart = kUnchanged;
    // Boost: what a crossed cell becomes, and whether the block slides on after it.
    BoostIs boost = BoostIs::Stops;
    int32_t crossed = kUnchanged;
    bool slippery = false;
    // Changed over time: one decay sweep with the block elsewhere, and with the block on it;
    // a gate tick that opens (gatePhase 1) and one that closes (gatePhase 0).
    int32_t decay = kUnchanged;
    int32_t decayUnderBlock = kUnchanged;
    int32_t opening = kUnchanged;
    int32_t closing = kUnchanged;
    int key = -1;   // the letter a step, slide or boost takes
    int door = -1;  // the letter whose key turns it to Floor
    bool unfinished = false;
    int32_t occupy = OccupiedFloor;
    int32_t vacate = kUnchanged;
};

// The catalogue, line by line; the one-way floors list each code with its sides, and lines
// whose codes differ in a number list each code.
const std::vector<CatalogueRow> kCatalogue{
    {.codes = {0}, .kind = "Wall"},
    {.codes = {1}, .kind = "Crumbling", .decay = 0, .unfinished = true},
    {.codes = {2}, .kind = "Crumbling", .decay = 1, .unfinished = true},
    {.codes = {3}, .kind = "Crumbling", .decay = 2, .unfinished = true},
    {.codes = {4}, .kind = "Crumbling", .decay = 3, .unfinished = true},
    {.codes = {5}, .kind = "Crumbling", .decay = 4, .unfinished = true},
    {.codes = {6}, .kind = "Floor", .step = StepIs::Enters, .sides = kAll,
     .slide = SlideIs::EndsOnFloor, .boost = BoostIs::Crosses, .crossed = 5, .unfinished = true},
    {.codes = {12}, .kind = "AltWall"},
    {.codes = {18}, .kind = "ArrowLeft", .step = StepIs::Boosts, .arrow = Direction::Left,
     .slide = SlideIs::EndsOnArrow, .boost = BoostIs::Arrow, .unfinished = true},
    {.codes = {19}, .kind = "ArrowUp", .step = StepIs::Boosts, .arrow = Direction::Up,
     .slide = SlideIs::EndsOnArrow, .boost = BoostIs::Arrow, .unfinished = true},
    {.codes = {20}, .kind = "ArrowRight", .step = StepIs::Boosts, .arrow = Direction::Right,
     .slide = SlideIs::EndsOnArrow, .boost = BoostIs::Arrow, .unfinished = true},
    {.codes = {21}, .kind = "ArrowDown", .step = StepIs::Boosts, .arrow = Direction::Down,
     .slide = SlideIs::EndsOnArrow, .boost = BoostIs::Arrow, .unfinished = true},
    {.codes = {24}, .kind = "EndlessFloor", .step = StepIs::Enters, .sides = kAll,
     .slide = SlideIs::EndsOnFloor, .boost = BoostIs::Crosses, .occupy = 31},
    {.codes = {29}, .kind = "Background"},
    {.codes = {30}, .kind = "OccupiedFloor", .decayUnderBlock = 4},
    {.codes = {31}, .kind = "OccupiedEndless", .occupy = 31, .vacate = 24},
    {.codes = {32}, .kind = "OccupiedGate", .occupy = 32, .vacate = 61},
    {.codes = {33}, .kind = "OccupiedMulti2", .boost = BoostIs::Crosses, .crossed = 6, .occupy = 33,
     .vacate = 6},
    {.codes = {34}, .kind = "OccupiedMulti3", .boost = BoostIs::Crosses, .crossed = 83, .occupy = 34,
     .vacate = 83},
    {.codes = {35}, .kind = "OccupiedMulti4", .boost = BoostIs::Crosses, .crossed = 84, .occupy = 35,
     .vacate = 84},
    {.codes = {36}, .kind = "EntryFloor", .step = StepIs::Enters, .sides = D, .unfinished = true},
    {.codes = {37}, .kind = "EntryFloor", .step = StepIs::Enters, .sides = U, .unfinished = true},
    {.codes = {38}, .kind = "EntryFloor", .step = StepIs::Enters, .sides = L, .unfinished = true},
    {.codes = {39}, .kind = "EntryFloor", .step = StepIs::Enters, .sides = R, .unfinished = true},
    {.codes = {40}, .kind = "EntryFloor", .step = StepIs::Enters, .sides = D | L, .unfinished = true},
    {.codes = {41}, .kind = "EntryFloor", .step = StepIs::Enters, .sides = U | L, .unfinished = true},
    {.codes = {42}, .kind = "EntryFloor", .step = StepIs::Enters, .sides = U | R, .unfinished = true},
    {.codes = {43}, .kind = "EntryFloor", .step = StepIs::Enters, .sides = D | R, .unfinished = true},
    {.codes = {44}, .kind = "EntryFloor", .step = StepIs::Enters, .sides = R | L, .unfinished = true},
    {.codes = {45}, .kind = "EntryFloor", .step = StepIs::Enters, .sides = D | U, .unfinished = true},
    {.codes = {46}, .kind = "EntryFloor", .step = StepIs::Enters, .sides = U | R | L, .unfinished = true},
    {.codes = {47}, .kind = "EntryFloor", .step = StepIs::Enters, .sides = D | U | R, .unfinished = true},
    {.codes = {48}, .kind = "EntryFloor", .step = StepIs::Enters, .sides = D | R | L, .unfinished = true},
    {.codes = {49}, .kind = "EntryFloor", .step = StepIs::Enters, .sides = D | U | L, .unfinished = true},
    {.codes = {60}, .kind = "GateClosed", .opening = 61},
    {.codes = {61}, .kind = "GateOpen", .step = StepIs::Enters, .sides = kAll,
     .slide = SlideIs::EndsOnStand, .closing = 60, .occupy = 32},
    {.codes = {62, 63, 64, 65, 66, 67}, .kind = "DoorA", .door = 0},
    {.codes = {68, 69, 70, 71, 72, 73}, .kind = "DoorB", .door = 1},
    {.codes = {74, 75, 76, 77, 78, 79}, .kind = "DoorC", .door = 2},
    {.codes = {80}, .kind = "KeyA", .step = StepIs::Enters, .sides = kAll, .slide = SlideIs::EndsOnStand,
     .boost = BoostIs::Crosses, .crossed = 5, .key = 0},
    {.codes = {81}, .kind = "KeyB", .step = StepIs::Enters, .sides = kAll, .slide = SlideIs::EndsOnStand,
     .boost = BoostIs::Crosses, .crossed = 5, .key = 1},
    {.codes = {82}, .kind = "KeyC", .step = StepIs::Enters, .sides = kAll, .slide = SlideIs::EndsOnStand,
     .boost = BoostIs::Crosses, .crossed = 5, .key = 2},
    {.codes = {83}, .kind = "MultiFloor2", .step = StepIs::Enters, .sides = kAll,
     .slide = SlideIs::EndsOnStand, .boost = BoostIs::Crosses, .crossed = 6, .unfinished = true,
     .occupy = 33},
    {.codes = {84}, .kind = "MultiFloor3", .step = StepIs::Enters, .sides = kAll,
     .slide = SlideIs::EndsOnStand, .boost = BoostIs::Crosses, .crossed = 83, .unfinished = true,
     .occupy = 34},
    {.codes = {85}, .kind = "MultiFloor4", .step = StepIs::Enters, .sides = kAll,
     .slide = SlideIs::EndsOnStand, .boost = BoostIs::Crosses, .crossed = 84, .unfinished = true,
     .occupy = 35},
    {.codes = {86}, .kind = "Ice", .step = StepIs::Slides, .slide = SlideIs::Passes, .passed = 134,
     .rests = 87, .slideStart = 134, .boost = BoostIs::Crosses, .crossed = 134, .slippery = true,
     .occupy = 86},
    {.codes = {87}, .kind = "OccupiedIce", .boost = BoostIs::Crosses, .crossed = 134, .slippery = true,
     .occupy = 87, .vacate = 134},
    {.codes = {88}, .kind = "OccupiedIceGate", .occupy = 88, .vacate = 90},
    {.codes = {90}, .kind = "IceGateA", .step = StepIs::Slides, .opening = 91, .occupy = 90},
    {.codes = {91}, .kind = "IceGateB", .slide = SlideIs::Passes, .rests = 88, .closing = 90},
    {.codes = {92, 93, 94, 95}, .kind = "Teleporter", .step = StepIs::Teleports},
    {.codes = {98}, .kind = "IceTrail", .step = StepIs::Slides, .slide = SlideIs::Passes, .passed = 134,
     .rests = 87, .boost = BoostIs::Crosses, .crossed = 134, .slippery = true, .decay = 86, .occupy = 98},
    {.codes = {110}, .kind = "IceTrail", .step = StepIs::Slides, .slide = SlideIs::Passes, .passed = 134,
     .rests = 87, .boost = BoostIs::Crosses, .crossed = 134, .slippery = true, .decay = 98, .occupy = 110},
    {.codes = {122}, .kind = "IceTrail", .step = StepIs::Slides, .slide = SlideIs::Passes, .passed = 134,
     .rests = 87, .boost = BoostIs::Crosses, .crossed = 134, .slippery = true, .decay = 110, .occupy = 122},
    {.codes = {134}, .kind = "IceTrail", .step = StepIs::Slides, .slide = SlideIs::Passes, .passed = 134,
     .rests = 87, .boost = BoostIs::Crosses, .crossed = 134, .slippery = true, .decay = 122, .occupy = 134},
    {.codes = {124, 125, 126, 127, 128, 129, 130, 131}, .kind = "SparkleFade"},
    {.codes = {135, 136, 137, 138, 139, 140, 141, 142}, .kind = "SparkleRise"},
};

int32_t resolved(int32_t expected, int32_t code) { return expected == kUnchanged ? code : expected; }

void checkStep(const CatalogueRow& row, int32_t code) {
    for (Direction d : kDirections) {
        SCOPED_TRACE("moving " + std::to_string(rules::indexOf(d)));
        const bool enters = row.step == StepIs::Enters && (row.sides & rules::sideBit(d));
        EXPECT_EQ(rules::isInStepSet(code, d), enters);
    }
    EXPECT_EQ(tile::isArrow(code), row.step == StepIs::Boosts);
    if (row.step == StepIs::Boosts) {
        EXPECT_EQ(rules::arrowDirection(code), row.arrow);
    }
    EXPECT_EQ(rules::startsSlide(code), row.step == StepIs::Slides);
    EXPECT_EQ(tile::isTeleporter(code), row.step == StepIs::Teleports);
    EXPECT_EQ(tile::occupy(code), row.occupy);
}

void checkSlide(const CatalogueRow& row, int32_t code) {
    EXPECT_EQ(rules::slidePassesOver(code), row.slide == SlideIs::Passes);
    const rules::SlideEnd end = row.slide == SlideIs::EndsOnFloor   ? rules::SlideEnd::Floor
                                : row.slide == SlideIs::EndsOnStand ? rules::SlideEnd::Stand
                                : row.slide == SlideIs::EndsOnArrow ? rules::SlideEnd::Arrow
                                                                    : rules::SlideEnd::InFront;
    EXPECT_EQ(rules::slideEndOn(code), end);
    EXPECT_EQ(rules::isSlideLanding(code), end != rules::SlideEnd::InFront);
    if (row.slide == SlideIs::Passes) {
        EXPECT_EQ(rules::slidePassed(code), resolved(row.passed, code));
        EXPECT_EQ(rules::slideResting(code), resolved(row.rests, code));
    }
    EXPECT_EQ(rules::slideStartLeaves(code), resolved(row.slideStart, code));
}

void checkBoost(const CatalogueRow& row, int32_t code) {
    EXPECT_EQ(rules::isBoostCrossing(code), row.boost == BoostIs::Crosses);
    if (row.boost == BoostIs::Crosses) {
        EXPECT_EQ(rules::boostCrossed(code), resolved(row.crossed, code));
    }
    EXPECT_EQ(rules::boostLeavesSlippery(code), row.slippery);
    for (Direction d : kDirections)
        EXPECT_EQ(rules::redirectsBoost(code, d), row.boost == BoostIs::Arrow && row.arrow != d)
            << "boost moving " << rules::indexOf(d);
}

void checkOverTime(const CatalogueRow& row, int32_t code) {
    EXPECT_EQ(rules::decayed(code, false), resolved(row.decay, code));
    EXPECT_EQ(rules::decayed(code, true), resolved(row.decayUnderBlock, resolved(row.decay, code)));
    EXPECT_EQ(tile::decays(code), row.decay != kUnchanged || row.decayUnderBlock != kUnchanged);
    EXPECT_EQ(rules::afterGateTick(code, true), resolved(row.opening, code));
    EXPECT_EQ(rules::afterGateTick(code, false), resolved(row.closing, code));
    EXPECT_EQ(rules::keyLetter(code), row.key);
    EXPECT_EQ(rules::doorLetter(code), row.door);
    for (int letter = 0; letter < 3; ++letter) {
        rules::KeyLetters open{};
        open[static_cast<size_t>(letter)] = true;
        EXPECT_EQ(rules::withDoorsOpened(code, open), letter == row.door ? Floor : code);
    }
    EXPECT_EQ(tile::vacate(code), resolved(row.vacate, code));
    EXPECT_EQ(tile::isOccupiedForm(code), row.vacate != kUnchanged);
}

TEST(TileTable, EveryListedCodeActsAsTheCatalogueSays) {
    for (const CatalogueRow& row : kCatalogue) {
        for (const int32_t code : row.codes) {
            SCOPED_TRACE("code " + std::to_string(code) + " (" + std::string(row.kind) + ")");
            EXPECT_EQ(tableRow(code).name, row.kind);
            checkStep(row, code);
            checkSlide(row, code);
            checkBoost(row, code);
            checkOverTime(row, code);
            EXPECT_EQ(tile::isUnfinished(code), row.unfinished);
        }
    }
}

std::set<int32_t> catalogueCodes() {
    std::set<int32_t> codes;
    for (const CatalogueRow& row : kCatalogue) codes.insert(row.codes.begin(), row.codes.end());
    return codes;
}

// "Every code not listed is blocked for steps, stops slides and boosts and is not
// unfinished; no rule produces such a code."
TEST(TileTable, EveryCodeNotListedBlocksAndIsFinished) {
    const std::set<int32_t> listed = catalogueCodes();
    const CatalogueRow unlisted{.kind = ""};
    for (int32_t code = -1; code <= 255; ++code) {
        if (listed.contains(code)) continue;
        SCOPED_TRACE("code " + std::to_string(code));
        checkStep(unlisted, code);
        checkSlide(unlisted, code);
        checkBoost(unlisted, code);
        checkOverTime(unlisted, code);
        EXPECT_FALSE(tile::isUnfinished(code));
        EXPECT_TRUE(tile::isClosedForGood(code));
    }
}

// The table has a row for exactly the codes of the catalogue: a new code needs its line above.
TEST(TileTable, ListsExactlyTheCatalogueCodes) {
    std::set<int32_t> rows;
    for (const TileRow& row : kTileRows) rows.insert(row.code);
    EXPECT_EQ(rows, catalogueCodes());
}

// The traits the table derives for the solver's bound and the level text, held to what the
// catalogue says of each code.
TEST(TileTable, DerivedTraitsAgreeWithTheRules) {
    for (const TileRow& row : kTileRows) {
        const int32_t code = row.code;
        SCOPED_TRACE("code " + std::to_string(code));
        // A wall or the background never lets the block in again; what is in play, bar the
        // plain occupied floor that crumbles, does.
        EXPECT_EQ(isClosedForGood(code), row.area != Area::Play || code == OccupiedFloor);
        // Visits are owed by exactly the unfinished codes that are not crumbling.
        EXPECT_EQ(visitsOf(code) > 0, isUnfinished(code) && !isCrumbling(code));
        // Only steps that enter read the sides; the others enter from anywhere.
        if (row.step != Step::Enter && row.step != Step::Blocked) {
            EXPECT_EQ(row.sides, kEverySide);
        }
        EXPECT_EQ(row.throws.has_value(), row.step == Step::Boost);
        // An occupied form is drawn over what it stood for, and a code has a picture.
        EXPECT_EQ(row.drawnUnder != kSame, row.picture == Picture::Occupied);
        EXPECT_NE(row.picture, Picture::Unused);
    }
}

} // namespace
} // namespace velmora
