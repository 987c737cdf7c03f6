// The move sequence on a plain board of its own: no threads, no time, no settling. Engine
// and settled model both run this sequence, so comparing them cannot see a fault inside it;
// these outcomes are written by hand from the rules instead.
#include "support/board_fixture.h"

#include "core/board.h"
#include "core/tiles/cell_rules.h"
#include "core/move/gate_tick.h"
#include "core/move/move_sequence.h"
#include "core/move/teleport_pairs.h"
#include "core/tiles/tile_codes.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// A namespace of its own: the test programs are compiled in batches.
namespace velmora::sequence_test {
namespace {

using testing::fixtureCharacter;
using testing::fixtureCode;

constexpr Direction L = Direction::Left;
constexpr Direction R = Direction::Right;

// Walls all round; the cells a test lays start on row 1. A worker the key launches runs once
// the key's own part has ended, as the engine's does; a settle run only marks the cell left.
class SequenceBoard {
public:
    SequenceBoard() { cells_.fill(tile::Wall); }

    // ---- moves::MoveBoard
    int32_t code(int cell) const { return isOnBoard(cell) ? cells_[static_cast<size_t>(cell)] : tile::Wall; }
    int player() const { return player_; }
    int32_t movesLeft() const { return movesLeft_; }
    bool movesEnabled() const { return true; }
    bool slippery() const { return slippery_; }
    const TeleportPairs& teleportPairs() const { return pairs_; }
    // A write off the board is dropped and code() reads Wall there, so neither indexes outside the
    // array.
    void write(int cell, int32_t code) {
        if (isOnBoard(cell)) cells_[static_cast<size_t>(cell)] = code;
    }
    void setPlayer(int cell) { player_ = cell; }
    // Nothing is drawn here; setPlayer() alone records where the block stands.
    void placeBlock(int) {}
    void setSlippery(bool on) { slippery_ = on; }
    void takeKey(int32_t key) { keys_[static_cast<size_t>(rules::keyLetter(key))] = true; }

    void openDoors() { openDoorsOf(keys_); }
    // Only notes the launch. press() opens the doors after requestMove() has returned, and treats
    // boosts and slides the same way.
    void launchOpenDoors() { doorsLaunched_ = true; }
    // Opens the doors of this one letter and leaves keys_ alone, while openDoors() goes by every
    // letter taken so far.
    void openDoorsOfKey(int32_t key) {
        rules::KeyLetters letter{};
        letter[static_cast<size_t>(rules::keyLetter(key))] = true;
        openDoorsOf(letter);
    }
    void startSettle(int leftCell) { settle(leftCell); }
    void awaitSettleMarks() {}
    // Runs at once in the caller, which is why awaitSettleMarks() has nothing to wait for. An
    // occupied floor becomes the first crumbling code, an occupied endless floor becomes endless
    // again.
    void settle(int leftCell) { write(leftCell, rules::leftBehind(code(leftCell))); }
    void launchBoost(Direction d) { boost_ = d; }
    void launchSlide(Direction d, bool) { slide_ = d; }
    // The gates turn inside this call, so a slide run later in press() meets them already turned:
    // in "#Siig#" the g is a G by the time the block reaches it.
    void countMove() {
        ++ticks_;
        moves::tickGates(*this);
    }

    // The four answers are true and come at once, so the sequence runs on to its end without any
    // time passing.
    bool levelIsCurrent() { return true; }
    bool pauseBeforeBoost() { return true; }
    bool pauseBeforeSlideScan(Direction) { return true; }
    bool pauseAfterBoosts() { return true; }

    void pickedUp() { ++pickups_; }
    void teleportFlash() { ++flashes_; }
    void stepped() { ++steps_; }
    void moveMade() { ++movesMade_; }

    // ---- moves::GateBoard
    bool gatePhase() const { return gatePhase_; }
    bool mayHoldGates() const { return true; }
    // The second argument is the budget after the move and is stored as it is: the case with one
    // move left ends at 0.
    void lowerMovesLeft(int32_t, int32_t counted) { movesLeft_ = counted; }
    void turnGate(int cell, int32_t, int32_t turned) { write(cell, turned); }
    void setGatePhase(bool opening) { gatePhase_ = opening; }

    // ---- The test's side
    void press(Direction d) {
        // The order matters, because a launch is seen only by the checks still to come: a slide
        // launched during the boost would run, a boost launched during the slide would not. The
        // launch marks are not cleared afterwards, so a board serves for one key and each case
        // builds its own.
        moves::requestMove(*this, d);
        if (doorsLaunched_) openDoors();
        if (boost_) moves::boost(*this, *boost_);
        if (slide_) moves::slide(*this, *slide_);
    }
    std::string row(int y, size_t width) const {
        std::string text;
        for (int x = 0; x < static_cast<int>(width); ++x) text += fixtureCharacter(code(cellAt(x, y)));
        return text;
    }
    // Letters come out in alphabetical order, whatever the order they were taken in: the first and
    // third give "AC".
    std::string keys() const {
        std::string letters;
        for (size_t letter = 0; letter < keys_.size(); ++letter)
            if (keys_[letter]) letters += static_cast<char>('A' + letter);
        return letters;
    }

    // The test sets the pairs, the budget and the gate phase before the key, and reads the
    // counters after it.
    TeleportPairs pairs_;
    // With -1 there is no limit, and a counted move leaves it at -1; 0 refuses the key.
    int32_t movesLeft_ = -1;
    bool gatePhase_ = true;
    int ticks_ = 0;
    // Counts keys crossed by a throw. The cases that step onto a key or end a slide on one take
    // the letter but expect 0 here.
    int pickups_ = 0;
    // A teleporter without a pair raises this too, although the block stays where it is.
    int flashes_ = 0;
    int steps_ = 0;
    int movesMade_ = 0;

private:
    // Passes over the whole board; a door of a letter that is not set keeps its code, so with A
    // alone "DH" becomes "oH".
    void openDoorsOf(const rules::KeyLetters& open) {
        for (int32_t& cell : cells_) cell = rules::withDoorsOpened(cell, open);
    }

    std::array<int32_t, kCellCount> cells_{};
    int player_ = 0;
    bool slippery_ = false;
    rules::KeyLetters keys_{};
    bool doorsLaunched_ = false;
    std::optional<Direction> boost_;
    std::optional<Direction> slide_;
};

// Checks at compile time that the board offers what the sequence and the gate tick ask of theirs.
// A missing or mistyped member is reported here, not from deep inside their templates.
static_assert(moves::MoveBoard<SequenceBoard>);
static_assert(moves::GateBoard<SequenceBoard>);

// One key press with the board before and after it. The cases name their fields, and C++ wants
// named fields in the order of declaration, so moving a field here breaks the table below.
struct Case {
    const char* what;
    std::vector<std::string_view> before;  // from row 1; 'S' is the block
    Direction key;
    std::vector<std::string_view> after;   // '@' is the block
    int32_t under;                         // the code under the block after the move
    int steps = 0;                         // plain steps, for their sound
    // Replaces the code under the block before the key. Starting on OccupiedEndless, a step leaves
    // an x behind instead of a 5.
    int32_t startUnder = tile::OccupiedFloor;
    // False for a refused key and for a teleport, which moves the block without using up a move.
    bool counted = true;                   // a move used and a gate tick
    bool opening = true;                   // the phase of the move's gate tick
    int32_t movesBefore = -1;
    int32_t movesAfter = -1;
    std::string keys = "";
    int pickups = 0;
    int flashes = 0;
    std::vector<int> entries = {};         // teleporter pairs, as columns of row 1
    std::vector<int> exits = {};
};

// Test names stay the same from run to run.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

// Take "#S>oo#" with Right: the arrow and the first floor are left as 5, the block stops on the
// last floor before the wall, and the row reads "#S55@#". The start keeps its S in that throw,
// while a plain step such as "#So#" turns it into 5.
const Case kCases[] = {
    // Steps
    {.what = "a step onto a floor marks the cell left", .before = {"#So#"}, .key = R,
     .after = {"#5@#"}, .under = tile::OccupiedFloor, .steps = 1},
    {.what = "a step gives the occupied form left its code back", .before = {"#So#"}, .key = R,
     .after = {"#x@#"}, .under = tile::OccupiedFloor, .steps = 1, .startUnder = tile::OccupiedEndless},
    {.what = "a step onto a multi-visit floor", .before = {"#Sq#"}, .key = R, .after = {"#5@#"},
     .under = tile::OccupiedMulti3, .steps = 1},
    {.what = "a step onto a key opens its letter's doors", .before = {"#SK#DH#"}, .key = R,
     .after = {"#5@#oH#"}, .under = tile::OccupiedFloor, .steps = 1, .keys = "A"},
    {.what = "a one-way floor refuses the other sides", .before = {"#Sb#"}, .key = R,
     .after = {"#@b#"}, .under = tile::OccupiedFloor, .counted = false},
    {.what = "the last move of a budget", .before = {"#So#"}, .key = R, .after = {"#5@#"},
     .under = tile::OccupiedFloor, .steps = 1, .movesBefore = 1, .movesAfter = 0},
    {.what = "no move left", .before = {"#So#"}, .key = R, .after = {"#@o#"},
     .under = tile::OccupiedFloor, .counted = false, .movesBefore = 0, .movesAfter = 0},

    // Landing on a gate, with the move's own tick
    {.what = "onto an open gate as the others open", .before = {"#SG#gAB#"}, .key = R,
     .after = {"#5@#GBB#"}, .under = tile::OccupiedGate, .steps = 1},
    {.what = "onto an open gate as the others close", .before = {"#SG#GAB#"}, .key = R,
     .after = {"#5@#gAA#"}, .under = tile::OccupiedGate, .steps = 1, .opening = false},

    // Throws, crossings and redirects
    {.what = "a throw crosses floors and lands before the wall", .before = {"#S>oo#"}, .key = R,
     .after = {"#S55@#"}, .under = tile::OccupiedFloor},
    {.what = "a crossed key opens its letter only", .before = {"#S>Ko#DH#"}, .key = R,
     .after = {"#S55@#oH#"}, .under = tile::OccupiedFloor, .keys = "A", .pickups = 1},
    {.what = "a crossing lowers a multi-visit floor, keeps an endless one, trails ice",
     .before = {"#S>pxi#"}, .key = R, .after = {"#S5ox@#"}, .under = tile::OccupiedIce},
    {.what = "an arrow of the same direction stops the throw", .before = {"#S>o>#"}, .key = R,
     .after = {"#S5@>#"}, .under = tile::OccupiedFloor},
    {.what = "an arrow of another direction turns the throw",
     .before = {"#S>ov#", "####o#", "######"}, .key = R,
     .after = {"#S555#", "####@#", "######"}, .under = tile::OccupiedFloor},

    // Slides, into each kind of stopper
    {.what = "a slide stops in front of a wall", .before = {"#Sii#"}, .key = R,
     .after = {"#S5@#"}, .under = tile::OccupiedIce},
    {.what = "a slide ends on a floor", .before = {"#Siio#"}, .key = R, .after = {"#S5t@#"},
     .under = tile::OccupiedFloor},
    {.what = "a slide ends on a stand, rightwards", .before = {"#Siip#"}, .key = R,
     .after = {"#S5t@#"}, .under = tile::OccupiedMulti2},
    {.what = "a slide ends on a stand, leftwards", .before = {"#piiS#"}, .key = L,
     .after = {"#@w5S#"}, .under = tile::OccupiedMulti2},
    {.what = "a slide ends on a key and opens every taken letter", .before = {"#SiK#D#"},
     .key = R, .after = {"#S5@#o#"}, .under = tile::OccupiedFloor, .keys = "A"},
    {.what = "a slide hands over to an arrow", .before = {"#Sii>o#"}, .key = R,
     .after = {"#ttt5@#"}, .under = tile::CrumblingFirst},
    {.what = "a slide meets the gate its move has opened", .before = {"#Siig#"}, .key = R,
     .after = {"#S5t@#"}, .under = tile::OccupiedGate},
    {.what = "a slide stops at the gate its move has closed", .before = {"#SiiG#"}, .key = R,
     .after = {"#S5@g#"}, .under = tile::OccupiedIce, .opening = false},
    {.what = "a slide passes an ice gate its move has opened", .before = {"#SiAo#"}, .key = R,
     .after = {"#S5t@#"}, .under = tile::OccupiedFloor},

    // Teleports
    {.what = "a teleport carries the block past the exit, uncounted", .before = {"#ST#Tx#"},
     .key = R, .after = {"#5T#T@#"}, .under = tile::OccupiedEndless, .counted = false,
     .flashes = 1, .entries = {2}, .exits = {4}},
    {.what = "a teleporter without a pair carries nothing", .before = {"#ST#Tx#"}, .key = R,
     .after = {"#@T#Tx#"}, .under = tile::OccupiedFloor, .counted = false, .flashes = 1},
};

class MoveSequenceTest : public ::testing::TestWithParam<Case> {};

// Lays the rows, presses the one key and compares everything the board recorded. Only the rows
// listed in the case's after field are compared, so a case has to list each row it wants checked.
TEST_P(MoveSequenceTest, EndsAsWrittenByHand) {
    const Case& c = GetParam();
    SequenceBoard b;
    for (size_t y = 0; y < c.before.size(); ++y) {
        for (size_t x = 0; x < c.before[y].size(); ++x) {
            const int cell = cellAt(static_cast<int>(x), static_cast<int>(y) + 1);
            b.write(cell, fixtureCode(c.before[y][x]));
            if (c.before[y][x] == 'S') {
                b.setPlayer(cell);
                // Must follow the general write above, which has just put the code of 'S' itself
                // into this cell.
                b.write(cell, c.startUnder);
            }
        }
    }
    b.movesLeft_ = c.movesBefore;
    b.gatePhase_ = c.opening;
    // Columns refer to row 1. In "#ST#Tx#" entry 2 and exit 4 take the block to column 5, the cell
    // beyond the exit.
    for (int column : c.entries) b.pairs_.entries.push_back(cellAt(column, 1));
    for (int column : c.exits) b.pairs_.exits.push_back(cellAt(column, 1));

    b.press(c.key);

    std::optional<int> block;
    for (size_t y = 0; y < c.after.size(); ++y) {
        const int row = static_cast<int>(y) + 1;
        std::string expected(c.after[y]);
        const size_t at = expected.find('@');
        if (at != std::string::npos) {
            block = cellAt(static_cast<int>(at), row);
            // The '@' stands for no tile, so the character of the code expected under the block
            // takes its place and the row can be compared whole.
            expected[at] = fixtureCharacter(c.under);
        }
        EXPECT_EQ(b.row(row, expected.size()), expected) << "row " << row;
    }
    // Has to stop the test here, since the next lines read the value of block.
    ASSERT_TRUE(block.has_value()) << "the case marks no block";
    EXPECT_EQ(b.player(), *block);
    // The rows are compared as characters; this compares the code itself, which a character need
    // not settle.
    EXPECT_EQ(b.code(*block), c.under);
    EXPECT_EQ(b.keys(), c.keys);
    EXPECT_EQ(b.movesLeft_, c.movesAfter);
    EXPECT_EQ(b.ticks_, c.counted ? 1 : 0);
    EXPECT_EQ(b.movesMade_, c.counted ? 1 : 0);
    // A counted move flips the phase for the next tick, so an opening move leaves a closing one to
    // come. An uncounted key leaves the phase as it was.
    EXPECT_EQ(b.gatePhase_, c.counted ? !c.opening : c.opening);
    EXPECT_EQ(b.pickups_, c.pickups);
    EXPECT_EQ(b.flashes_, c.flashes);
    EXPECT_EQ(b.steps_, c.steps);
}

// GoogleTest takes only letters, digits and underscores in these names and wants each one unique.
// Other characters are dropped and the next letter is raised: "a slide ends on a stand, leftwards"
// gives ASlideEndsOnAStandLeftwards. Two descriptions that differ only in punctuation would
// therefore clash.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    bool upper = true;
    for (const char* p = info.param.what; *p; ++p) {
        const char ch = *p;
        if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) {
            name += upper && ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EachKindOfMove, MoveSequenceTest, ::testing::ValuesIn(kCases), caseName);

} // namespace
} // namespace velmora::sequence_test
