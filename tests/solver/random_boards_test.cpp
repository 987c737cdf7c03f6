// The engine against the settled model on thousands of drawn boards. Each board is drawn from
// a fixed seed out of the whole legend (the levels' and the rules tests' extras: open and
// ice gates, trails): a region of random cells, often reaching an edge of the board, with
// runs of ice that end on arrows, gates, keys or floors, arrows side by side, teleporter
// pairs (and now and then a teleporter without one), keys and doors, and sometimes a move
// budget. Random keys are played on it by both, the engine on the virtual clock coming to
// rest after each key; after every key they must agree (engine_and_model.h).
//
// On a disagreement the test looks for the smallest board and the shortest keys that still
// show one, and prints them in the legend of the rules tests (support/board_fixture.h), so
// that they can be laid with layBoard in an engine test.
//
// VELMORA_RANDOM_BOARDS in the environment sets the number of boards (the sanitizer builds
// play fewer by default, tests/CMakeLists.txt), VELMORA_RANDOM_BOARDS_SEED the seed of the
// first board (each next board takes the next seed).
#include "engine_and_model.h"

#include "core/tiles/board_legend.h"
#include "core/move/move_sequence.h"
#include "support/board_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#ifndef VELMORA_RANDOM_BOARDS_DEFAULT
#define VELMORA_RANDOM_BOARDS_DEFAULT 2000
#endif

namespace velmora {
namespace {

using testing::Engine;
using testing::fixtureCharacter;
using testing::fixtureCode;

constexpr unsigned kFirstSeed = 23000;
// A board's play ends after this many keys, when the board is won, or a few keys after no
// key changes anything any more.
constexpr size_t kKeysPerBoard = 24;
constexpr int kKeysAfterStuck = 2;
// The shrinking of a disagreement gives up after this many replays.
constexpr int kMostReplays = 3000;

// A positive whole number from the environment, or the fallback.
long fromEnvironment(const char* name, long fallback) {
    if (const char* text = std::getenv(name)) {
        char* end = nullptr;
        const long value = std::strtol(text, &end, 10);
        if (end != text && *end == '\0' && value > 0) return value;
    }
    return fallback;
}

int boardCount() {
    return static_cast<int>(fromEnvironment("VELMORA_RANDOM_BOARDS", VELMORA_RANDOM_BOARDS_DEFAULT));
}
unsigned firstSeed() {
    return static_cast<unsigned>(fromEnvironment("VELMORA_RANDOM_BOARDS_SEED", kFirstSeed));
}

struct DrawnBoard {
    solver::CellCodes codes{};
    int32_t budget = -1;
    TeleportPairs pairs;
};

// ---- Drawing a board

struct Ink {
    char symbol;
    int weight;
};

// How often a legend character is drawn; the start and the teleporters are laid on their own.
int weightOf(char symbol) {
    switch (symbol) {
    case 'o': return 24;
    case 'i': return 12;
    case '#': return 8;
    case '<': case '^': case '>': case 'v': case 'x': case 'g': case '.': return 3;
    case 'K': case 'p': case 'q': case 'r': return 2;
    case 'S': case 'T': return 0;
    default: return 1;
    }
}

// Every character of the levels' legend, and the codes the rules produce that a drawn board
// may start with as well: open gates, ice gates, a trail and a DoorC piece. Not the occupied
// forms or the crumbling stages, which only arise under the block or as it leaves.
std::vector<Ink> inks() {
    std::vector<Ink> all;
    for (const LegendEntry& entry : kLevelLegend)
        if (weightOf(entry.character) > 0) all.push_back({entry.character, weightOf(entry.character)});
    for (const Ink extra : {Ink{'G', 2}, Ink{'A', 2}, Ink{'B', 2}, Ink{'t', 2}, Ink{'N', 1}})
        all.push_back(extra);
    return all;
}

class Drawer {
public:
    explicit Drawer(unsigned seed) : random_(seed) {
        for (const Ink& ink : inks_) totalWeight_ += ink.weight;
    }

    DrawnBoard draw() {
        DrawnBoard drawn;
        drawn.codes.fill(tile::Background);
        // The region the play happens in. Half the regions reach an edge of the board.
        width_ = pick(4) == 0 ? 3 + pick(kColumns - 2) : 3 + pick(10);
        height_ = pick(4) == 0 ? 3 + pick(kRows - 2) : 3 + pick(8);
        left_ = pick(kColumns - width_ + 1);
        top_ = pick(kRows - height_ + 1);
        if (pick(2) == 0) {
            switch (pick(4)) {
            case 0: left_ = 0; break;
            case 1: left_ = kColumns - width_; break;
            case 2: top_ = 0; break;
            default: top_ = kRows - height_; break;
            }
        }
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) put(drawn, cellAt(left_ + x, top_ + y), inkAtRandom());

        // Runs of ice, with now and then an ice gate in them, ending on something to land on.
        for (int run = pick(4); run > 0; --run) {
            int cell = regionCell();
            const Direction d = kDirections[static_cast<size_t>(pick(4))];
            for (int length = 2 + pick(5); length > 0; --length) {
                put(drawn, cell, pick(6) == 0 ? (pick(2) == 0 ? 'A' : 'B') : 'i');
                const int next = neighbourOf(cell, d);
                if (next < 0 || !inRegion(next)) break;
                cell = next;
            }
            constexpr char kEnds[] = "<^>voGKrx#g";
            put(drawn, cell, kEnds[pick(sizeof kEnds - 1)]);
        }
        // Arrows side by side.
        for (int group = pick(3); group > 0; --group) {
            int cell = regionCell();
            const Direction d = kDirections[static_cast<size_t>(pick(4))];
            for (int count = 2 + pick(3); count > 0; --count) {
                constexpr char kArrows[] = "<^>v";
                put(drawn, cell, kArrows[pick(4)]);
                const int next = neighbourOf(cell, d);
                if (next < 0 || !inRegion(next)) break;
                cell = next;
            }
        }
        // Teleporter pairs, both ways, and now and then a teleporter without a pair.
        for (int pair = pick(4) == 0 ? 0 : pick(3); pair > 0; --pair) {
            const int a = regionCell();
            const int b = regionCell();
            if (a == b) continue;
            put(drawn, a, 'T');
            put(drawn, b, 'T');
            drawn.pairs.entries.insert(drawn.pairs.entries.end(), {a, b});
            drawn.pairs.exits.insert(drawn.pairs.exits.end(), {b, a});
        }
        if (pick(5) == 0) put(drawn, regionCell(), 'T');

        put(drawn, regionCell(), 'S');
        if (pick(4) == 0) drawn.budget = 1 + pick(12);
        return drawn;
    }

    std::mt19937& random() { return random_; }

private:
    int pick(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }

    char inkAtRandom() {
        int at = pick(totalWeight_);
        for (const Ink& ink : inks_) {
            if (at < ink.weight) return ink.symbol;
            at -= ink.weight;
        }
        return '.';
    }

    bool inRegion(int cell) const {
        return columnOf(cell) >= left_ && columnOf(cell) < left_ + width_ && rowOf(cell) >= top_ &&
               rowOf(cell) < top_ + height_;
    }
    int regionCell() { return cellAt(left_ + pick(width_), top_ + pick(height_)); }

    // Lays a character; the start keeps its place.
    static void put(DrawnBoard& drawn, int cell, char symbol) {
        int32_t& code = drawn.codes[static_cast<size_t>(cell)];
        if (code != tile::OccupiedFloor) code = fixtureCode(symbol);
    }

    std::mt19937 random_;
    std::vector<Ink> inks_ = inks();
    int totalWeight_ = 0;
    int width_ = 0, height_ = 0, left_ = 0, top_ = 0;
};

// ---- Playing and shrinking

struct Disagreement {
    size_t keysPlayed;  // up to and including the key after which they differ; 0: at the start
    std::string difference;
};

// Lays the board on both and plays the keys; the first disagreement, if any.
std::optional<Disagreement> replay(Engine& engine, const DrawnBoard& drawn, const std::string& keys) {
    engine.lay(drawn.codes, drawn.budget, drawn.pairs);
    solver::SettledState model = solver::stateFromCodes(drawn.codes, drawn.budget);
    const testing::Observed seen = testing::ofEngine();
    if (!engine.atRest() || !testing::same(seen, testing::ofModel(model)))
        return Disagreement{0, testing::describeDifference(seen, testing::ofModel(model))};
    for (size_t i = 0; i < keys.size(); ++i)
        if (auto difference = testing::playBoth(engine, model, *solver::directionOfLetter(keys[i]),
                                                drawn.pairs))
            return Disagreement{i + 1, *difference};
    return std::nullopt;
}

int startCell(const DrawnBoard& drawn) {
    for (int cell = 0; cell < kCellCount; ++cell)
        if (drawn.codes[static_cast<size_t>(cell)] == tile::OccupiedFloor) return cell;
    return -1;
}

// The smallest board and keys that still show a disagreement (not necessarily the same one):
// fewer keys, fewer cells (Background instead), fewer teleporter pairs, no budget; until no
// single change keeps one, or the replays run out.
class Shrinker {
public:
    Shrinker(Engine& engine, DrawnBoard drawn, std::string keys)
        : engine_(engine), drawn_(std::move(drawn)), keys_(std::move(keys)) {}

    void shrink() {
        for (bool smaller = true; smaller && replays_ < kMostReplays;) {
            smaller = false;
            smaller = fewerKeys() || smaller;
            smaller = noBudget() || smaller;
            smaller = fewerPairs() || smaller;
            smaller = fewerLines() || smaller;
            smaller = fewerCells() || smaller;
        }
    }

    std::string report() {
        // A disagreement that comes and goes is a race in the engine: the last one seen is
        // the one to show.
        const auto again = replay(engine_, drawn_, keys_);
        const std::optional<Disagreement> disagreement = again ? again : lastSeen_;
        std::ostringstream out;
        out << "smallest board found (" << replays_ << " replays), in the legend of layBoard:\n";
        int top = kRows, bottom = -1, left = kColumns, right = -1;
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (drawn_.codes[static_cast<size_t>(cell)] == tile::Background) continue;
            top = std::min(top, rowOf(cell));
            bottom = std::max(bottom, rowOf(cell));
            left = std::min(left, columnOf(cell));
            right = std::max(right, columnOf(cell));
        }
        out << "  layBoard({\n";
        for (int row = top; row <= bottom; ++row) {
            out << "      \"";
            for (int column = left; column <= right; ++column)
                out << fixtureCharacter(drawn_.codes[static_cast<size_t>(cellAt(column, row))]);
            out << "\",\n";
        }
        out << "  }, " << left << ", " << top << ");  // column, row of the top-left character\n";
        for (size_t j = 0; j < drawn_.pairs.entries.size(); ++j) {
            const int entry = drawn_.pairs.entries[j];
            const int exit = drawn_.pairs.exits[j];
            out << "  teleporter pair: entry column " << columnOf(entry) << " row " << rowOf(entry)
                << ", exit column " << columnOf(exit) << " row " << rowOf(exit) << "\n";
        }
        out << "  move budget: " << drawn_.budget << "\n";
        out << "  keys: \"" << keys_ << "\"\n";
        if (!again) out << "  (this disagreement does not come back on every replay: a race)\n";
        if (disagreement)
            out << "  they differ after key " << disagreement->keysPlayed << ":\n"
                << disagreement->difference;
        return out.str();
    }

private:
    bool fails(const DrawnBoard& drawn, const std::string& keys) {
        ++replays_;
        auto disagreement = replay(engine_, drawn, keys);
        if (!disagreement) return false;
        lastSeen_ = std::move(disagreement);
        return true;
    }

    bool tryBoard(const DrawnBoard& candidate) {
        if (replays_ >= kMostReplays || !fails(candidate, keys_)) return false;
        drawn_ = candidate;
        return true;
    }

    bool fewerKeys() {
        bool smaller = false;
        if (fails(drawn_, keys_) && lastSeen_->keysPlayed < keys_.size()) {
            keys_.resize(lastSeen_->keysPlayed);
            smaller = true;
        }
        for (size_t i = keys_.size(); i-- > 0 && replays_ < kMostReplays;) {
            std::string fewer = keys_;
            fewer.erase(i, 1);
            if (fails(drawn_, fewer)) {
                keys_ = fewer;
                smaller = true;
            }
        }
        return smaller;
    }

    bool noBudget() {
        if (drawn_.budget < 0) return false;
        DrawnBoard candidate = drawn_;
        candidate.budget = -1;
        return tryBoard(candidate);
    }

    bool fewerPairs() {
        bool smaller = false;
        for (size_t j = drawn_.pairs.entries.size(); j-- > 0;) {
            DrawnBoard candidate = drawn_;
            candidate.pairs.entries.erase(candidate.pairs.entries.begin() + static_cast<long>(j));
            candidate.pairs.exits.erase(candidate.pairs.exits.begin() + static_cast<long>(j));
            smaller = tryBoard(candidate) || smaller;
        }
        return smaller;
    }

    // Whole rows, then whole columns, to Background (the start stays).
    bool fewerLines() {
        bool smaller = false;
        const int start = startCell(drawn_);
        const auto clear = [&](auto inLine) {
            DrawnBoard candidate = drawn_;
            bool changed = false;
            for (int cell = 0; cell < kCellCount; ++cell) {
                int32_t& code = candidate.codes[static_cast<size_t>(cell)];
                if (!inLine(cell) || cell == start || code == tile::Background) continue;
                code = tile::Background;
                changed = true;
            }
            return changed && tryBoard(candidate);
        };
        for (int row = 0; row < kRows; ++row)
            smaller = clear([row](int cell) { return rowOf(cell) == row; }) || smaller;
        for (int column = 0; column < kColumns; ++column)
            smaller = clear([column](int cell) { return columnOf(cell) == column; }) || smaller;
        return smaller;
    }

    // Single cells to Background, or else to Wall (which keeps a run from leaving).
    bool fewerCells() {
        bool smaller = false;
        const int start = startCell(drawn_);
        for (int cell = 0; cell < kCellCount; ++cell) {
            const int32_t code = drawn_.codes[static_cast<size_t>(cell)];
            if (cell == start || code == tile::Background) continue;
            for (const int32_t simpler : {tile::Background, tile::Wall}) {
                if (code == simpler) break;
                DrawnBoard candidate = drawn_;
                candidate.codes[static_cast<size_t>(cell)] = simpler;
                if (tryBoard(candidate)) {
                    smaller = true;
                    break;
                }
            }
        }
        return smaller;
    }

    Engine& engine_;
    DrawnBoard drawn_;
    std::string keys_;
    int replays_ = 0;
    std::optional<Disagreement> lastSeen_;
};

// A random key; three times in four one that changes the board (when there is one), as
// most boards soon leave few ways on and play would be mostly keys into walls.
Direction nextKey(std::mt19937& random, const solver::SettledState& model, const TeleportPairs& pairs) {
    const Direction any = kDirections[random() % 4];
    if (random() % 4 == 0 || solver::applyMove(model, any, pairs)) return any;
    std::vector<Direction> moving;
    for (Direction d : kDirections)
        if (solver::applyMove(model, d, pairs)) moving.push_back(d);
    return moving.empty() ? any : moving[random() % moving.size()];
}

// What the keys played were, so that the output shows every kind of move had its turn.
struct KindCount {
    long refused = 0, steps = 0, arrows = 0, ice = 0, teleports = 0, blocked = 0;

    void count(const solver::SettledState& state, Direction d) {
        const int to = state.player + offsetOf(d);
        if (state.movesLeft == 0 || !isOnBoard(to)) {
            ++refused;
            return;
        }
        switch (moves::kindOfMove(state.code(to), d)) {
        case moves::MoveKind::Step: ++steps; break;
        case moves::MoveKind::Arrow: ++arrows; break;
        case moves::MoveKind::Ice: ++ice; break;
        case moves::MoveKind::Teleport: ++teleports; break;
        case moves::MoveKind::Blocked: ++blocked; break;
        }
    }
    std::string text() const {
        return std::to_string(steps) + " steps, " + std::to_string(arrows) + " onto arrows, " +
               std::to_string(ice) + " onto ice, " + std::to_string(teleports) +
               " into teleporters, " + std::to_string(blocked) + " blocked, " +
               std::to_string(refused) + " refused";
    }
};

TEST(RandomBoards, EngineAndSettledModelAgreeOnDrawnBoards) {
    const int boards = boardCount();
    Engine engine;
    DrawnBoard drawn;  // outlives the play: the engine reads its pairs
    int boardsPlayed = 0;
    long keysPlayed = 0;
    KindCount kinds;
    for (int index = 0; index < boards; ++index, ++boardsPlayed) {
        const unsigned seed = firstSeed() + static_cast<unsigned>(index);
        Drawer drawer(seed);
        drawn = drawer.draw();
        engine.lay(drawn.codes, drawn.budget, drawn.pairs);
        solver::SettledState model = solver::stateFromCodes(drawn.codes, drawn.budget);
        std::string keys;
        std::optional<std::string> difference;
        if (!engine.atRest() || !testing::same(testing::ofEngine(), testing::ofModel(model)))
            difference = "as laid";
        for (int stuckKeys = 0; !difference && keys.size() < kKeysPerBoard;) {
            const Direction d = nextKey(drawer.random(), model, drawn.pairs);
            keys += solver::letterOf(d);
            ++keysPlayed;
            kinds.count(model, d);
            difference = testing::playBoth(engine, model, d, drawn.pairs);
            const bool stuck = std::none_of(kDirections.begin(), kDirections.end(), [&](Direction next) {
                return solver::applyMove(model, next, drawn.pairs).has_value();
            });
            stuckKeys = stuck ? stuckKeys + 1 : 0;
            if (solver::isFinished(model) || stuckKeys > kKeysAfterStuck) break;
        }
        if (difference) {
            Shrinker shrinker(engine, drawn, keys);
            shrinker.shrink();
            ADD_FAILURE() << "board " << index << " (seed " << seed << "), keys \"" << keys
                          << "\": the engine and the settled model disagree after the last key\n"
                          << *difference << shrinker.report();
            ++boardsPlayed;
            break;
        }
    }
    std::cout << "RandomBoards: " << boardsPlayed << " boards, " << keysPlayed << " keys played ("
              << kinds.text() << ")\n";
    RecordProperty("boards", boardsPlayed);
    RecordProperty("keys", static_cast<int>(keysPlayed));
}

} // namespace
} // namespace velmora
