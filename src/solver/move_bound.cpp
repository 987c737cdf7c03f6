#include "solver/move_bound.h"

#include "core/tiles/move_tables.h"
#include "core/tiles/tile_codes.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace velmora::solver {
namespace {

// Every cell a step may reach from `cell`: a step checks only the index, so right from the
// last column enters the next row. Boosts, slides and teleports only go to neighbours.
constexpr int stepTarget(int cell, Direction d) {
    const int next = cell + offsetOf(d);
    return isOnBoard(next) ? next : -1;
}

// A door or key that must be taken owes one visit.
constexpr int visitsOwed(int32_t code) { return std::max(1, tile::visitsOf(code)); }

// A floor that needs one visit and crumbles once the block has left it: plain and one-way.
constexpr bool crumblesOnceLeft(int32_t code) {
    return tile::tableRow(code).step == tile::Step::Enter && tile::visitsOf(code) == 1 &&
           tile::occupy(code) == tile::OccupiedFloor;
}

// ---- Why movesStillNeeded never overestimates
//
// Split the cells that need a visit in two. Some can be visited without a counted move of
// their own, or several by one counted move: the cells an arrow's boost may run over (its
// whole line up to a wall for good: doors may open, gates turn) and the cells a free
// teleport may set the block down on or slide it to. The others, the targets, are visited
// only by a counted move that ends on them, one each: a step, or a slide ending there.
//
// A key that must still be taken (see keysToTake) adds its doors and itself to the cells
// that need a visit.
//
// So every counted move either lands on a target (at least the targets' visits still owed
// of them, one fewer when a multi-visit floor is left, as the level may end on it) or not
// (a gap move). Group the targets into connected groups, and give the block's cell a group
// of its own. Take the groups in the order the block first lands in each: just before its
// first landing in a new group, the block last landed on a target (or started) in some
// group already met, and the moves in between are at least the distance between the two
// groups, less one for the landing. Those links form a spanning tree of the groups, so the
// gap moves are at least a minimum spanning tree's weight, each edge weighing its distance
// less one.
//
// Distances run in a relaxed board where each move is no cheaper than in the game: every
// cell that is not wall for good is open from every side, entering or leaving a cell the
// block may slide, boost or teleport over costs nothing (a teleporter joins its arrival
// cells), and any other step costs one. The block's own cell is free when a slide onto an
// arrow could still turn it to ice. With costs the same both ways the minimum spanning tree
// comes from one search from all groups at once (nearest group per cell; every tree of the
// links between neighbouring regions is a tree of the whole distance graph, Mehlhorn 1988).
//
// On boards where ice can only wear away (no arrow for a slide to end on and turn a cell to
// ice, no ice gate, no teleporter to set the block down on ice, the block not on a slide's
// start) ice is not free: each counted move is a step to a neighbour or a slide along a
// straight line of ice, which stops on some cell of that line or on the first cell after
// it. Cells join when one such move takes the block from either to the other, at a cost of
// one; ice that crumbles later only takes lines away. The same tree then counts the moves
// needed to cross the ice.

// What the bound asks of each code, as one table lookup per cell.
constexpr uint8_t kClosedCode = 1;
constexpr uint8_t kIcyCode = 2;
constexpr uint8_t kTeleporterCode = 4;
constexpr uint8_t kArrowCode = 8;
constexpr uint8_t kOwingCode = 16;  // needs a visit (crumbling never gets one: it is wall to be)

constexpr std::array<uint8_t, 256> kCodeKinds = [] {
    std::array<uint8_t, 256> kinds{};
    for (int32_t code = 0; code < 256; ++code)
        kinds[static_cast<size_t>(code)] = static_cast<uint8_t>(
            (tile::isClosedForGood(code) ? kClosedCode : 0) | (tile::isIcy(code) ? kIcyCode : 0) |
            (tile::isTeleporter(code) ? kTeleporterCode : 0) | (tile::isArrow(code) ? kArrowCode : 0) |
            (tile::visitsOf(code) > 0 ? kOwingCode : 0));
    return kinds;
}();

constexpr uint8_t kOpen = 1;    // not wall for good
constexpr uint8_t kFree = 2;    // entering or leaving costs no counted move
constexpr uint8_t kShared = 4;  // may be visited by a boost or a free teleport

constexpr int16_t kNone = -1;

// The relaxed board: a kOpen, kFree, kShared mask per cell of the graph.
// Returns whether every move is a single step between neighbours: no ice, arrow or teleporter.
bool relaxBoard(const std::array<uint8_t, kCellCount>& codes, const CellGraph& graph, int player,
                std::array<uint8_t, kCellCount>& mask) {
    const size_t size = graph.size();
    uint8_t seen = 0;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t kind = kCodeKinds[codes[i]];
        mask[i] = static_cast<uint8_t>((kind & kClosedCode ? 0 : kOpen) |
                                       (kind & (kIcyCode | kTeleporterCode) ? kFree : 0));
        seen |= kind;
    }
    const bool arrows = seen & kArrowCode;
    const bool ice = seen & kIcyCode;
    mask[static_cast<size_t>(player)] |= kOpen;
    if (arrows && ice) mask[static_cast<size_t>(player)] |= kFree;

    const auto open = [&mask](int i) { return i >= 0 && (mask[static_cast<size_t>(i)] & kOpen); };
    const auto codeAt = [&codes](int i) { return codes[static_cast<size_t>(i)]; };
    if (arrows)
        for (size_t i = 0; i < size; ++i) {
            const int32_t code = codeAt(static_cast<int>(i));
            if (!tile::isArrow(code)) continue;
            const Direction d = rules::arrowDirection(code);
            for (int on = static_cast<int>(i); open(on); on = graph.beside(static_cast<size_t>(on), d))
                mask[static_cast<size_t>(on)] |= kFree | kShared;
        }
    // A block set down for free may slide on, and lands for free where the slide ends.
    const auto slideFrom = [&](int from, Direction d) {
        for (int on = from; open(on); on = graph.beside(static_cast<size_t>(on), d)) {
            mask[static_cast<size_t>(on)] |= kShared;
            if (!tile::isIcy(codeAt(on))) break;
        }
    };
    for (const CellGraph::Arrival& arrival : graph.arrivals()) slideFrom(arrival.index, arrival.direction);
    // An uncounted key may start a slide from where the block stands.
    if (rules::startsSlide(codeAt(player)))
        for (Direction d : kDirections) slideFrom(graph.beside(static_cast<size_t>(player), d), d);
    return !(seen & (kIcyCode | kArrowCode | kTeleporterCode)) && graph.arrivals().empty();
}

// Letters whose key must still be taken: with the letter's keys and doors shut for good,
// some cell that needs a visit would be out of reach (even with every other door open).
// Their doors will open and each then needs a visit; a lone key of the letter needs one too.
struct KeysToTake {
    rules::KeyLetters forced{};
    std::array<int, 3> keysLeft{};
};

KeysToTake keysToTake(const std::array<uint8_t, kCellCount>& codes, const CellGraph& graph, int player,
                      const std::array<uint8_t, kCellCount>& mask, const rules::KeyLetters& taken) {
    KeysToTake keys;
    std::array<int, 3> doorsLeft{};
    const size_t size = graph.size();
    for (size_t i = 0; i < size; ++i) {
        if (const int letter = rules::keyLetter(codes[i]); letter >= 0) ++keys.keysLeft[static_cast<size_t>(letter)];
        if (const int letter = rules::doorLetter(codes[i]); letter >= 0) ++doorsLeft[static_cast<size_t>(letter)];
    }
    for (int letter = 0; letter < 3; ++letter) {
        const auto l = static_cast<size_t>(letter);
        if (taken[l] || keys.keysLeft[l] == 0 || doorsLeft[l] == 0) continue;
        std::array<bool, kCellCount> seen{};
        std::array<int16_t, kCellCount> queue;
        size_t head = 0, tail = 0;
        const auto push = [&](int i) {
            if (i < 0 || seen[static_cast<size_t>(i)] || !(mask[static_cast<size_t>(i)] & kOpen)) return;
            const int32_t code = codes[static_cast<size_t>(i)];
            if (rules::keyLetter(code) == letter || rules::doorLetter(code) == letter) return;
            seen[static_cast<size_t>(i)] = true;
            queue[tail++] = static_cast<int16_t>(i);
        };
        push(player);
        while (head < tail) {
            const int on = queue[head++];
            for (Direction d : kDirections) push(graph.step(static_cast<size_t>(on), d));
            for (const CellGraph::Link& link : graph.links()) {
                if (link.entry == on) push(link.arrival);
                if (link.arrival == on) push(link.entry);
            }
        }
        for (size_t i = 0; i < size && !keys.forced[l]; ++i)
            keys.forced[l] = (kCodeKinds[codes[i]] & kOwingCode) && !seen[i];
    }
    return keys;
}

// A target whose only open neighbour is a floor that crumbles once left can only be entered
// from that floor, which then falls behind the block: nothing moves the block again, so that
// target must be the last. Two of them and the level is lost.
bool twoDeadEnds(const std::array<uint8_t, kCellCount>& codes, const CellGraph& graph, int player,
                 const std::array<uint8_t, kCellCount>& mask, const std::array<int16_t, kCellCount>& group) {
    const auto crumblesWhenLeft = [&](int i) {
        const int32_t code = codes[static_cast<size_t>(i)];
        if (i == player) return code == tile::Wall || code == tile::OccupiedFloor;
        return crumblesOnceLeft(code);
    };
    int deadEnds = 0;
    for (size_t i = 0; i < graph.size(); ++i) {
        if (group[i] != 0) continue;  // not a target
        int ways = 0;
        int through = -1;
        for (Direction d : kDirections) {
            const int next = graph.step(i, d);
            if (next >= 0 && (mask[static_cast<size_t>(next)] & kOpen)) {
                ++ways;
                through = next;
            }
        }
        if (ways == 1 && crumblesWhenLeft(through) && ++deadEnds == 2) return true;
    }
    return false;
}

// When every counted move is one step to a neighbour, the block lands on the two colours of a
// chessboard in turn: of T moves, ceil(T/2) land on the colour the block does not stand on and
// floor(T/2) on its own. So each colour's visits owed ask for their own number of moves (one
// fewer visit each when a multi-visit floor is left, as the level may end on it). A step
// across the board's side edge into the next row keeps the colour, so a level with open cells
// in the first or last column gets no such bound.
int stepsByColour(const std::array<int, 2>& owedOn, bool multiLeft, const CellGraph& graph, int player) {
    if (graph.reachesSideEdge()) return 0;
    const int own = graph.colour(static_cast<size_t>(player));
    const int saved = multiLeft ? 1 : 0;
    const int onOwn = owedOn[static_cast<size_t>(own)] - saved;
    const int onOther = owedOn[static_cast<size_t>(1 - own)] - saved;
    return std::max({0, 2 * onOwn, 2 * onOther - 1});
}

// Whether every slide runs along a straight line of ice that can only wear away, and no
// move is free: the board's moves are then steps and slides, each one counted move.
// A step across the board's side edge enters another row, so lines are only lines when no
// open cell lies in the first or last column.
bool slidesRunInLines(const std::array<uint8_t, kCellCount>& codes, const CellGraph& graph, int player,
                      const std::array<uint8_t, kCellCount>& mask) {
    if (!graph.links().empty() || !graph.arrivals().empty()) return false;
    if (rules::startsSlide(codes[static_cast<size_t>(player)])) return false;
    bool ice = false;
    for (size_t i = 0; i < graph.size(); ++i) {
        const int32_t code = codes[i];
        if (tile::isArrow(code) || tile::isTeleporter(code) || tile::isIceGate(code)) return false;
        const int column = columnOf(graph.cell(i));
        if ((mask[i] & kOpen) && (column == 0 || column == kColumns - 1)) return false;
        ice = ice || (kCodeKinds[static_cast<size_t>(code)] & kIcyCode);
    }
    return ice;
}

// Every cell one step or slide from `from` may leave the block on, given the open cells.
// `visit` returns false to leave the rest of a line unseen. With `forward` only the moves to
// a cell of higher index (right and down: such boards reach no side edge).
template <typename Visit>
void forEachStepOrSlide(const std::array<uint8_t, kCellCount>& codes, const std::array<uint8_t, kCellCount>& mask,
                        const CellGraph& graph, int from, bool forward, Visit visit) {
    const auto open = [&mask](int i) { return i >= 0 && (mask[static_cast<size_t>(i)] & kOpen); };
    const auto icy = [&codes](int i) { return (kCodeKinds[codes[static_cast<size_t>(i)]] & kIcyCode) != 0; };
    for (Direction d : kDirections) {
        if (forward && d != Direction::Right && d != Direction::Down) continue;
        int on = graph.step(static_cast<size_t>(from), d);
        if (!open(on) || !visit(on)) continue;
        while (icy(on)) {
            on = graph.beside(static_cast<size_t>(on), d);
            if (!open(on) || !visit(on)) break;
        }
    }
}

struct GroupEdge {
    int length;
    int16_t a;
    int16_t b;
};

// Lengths are small whole numbers: a counting sort beats comparisons on the many links of
// a board of ice.
void sortByLength(std::vector<GroupEdge>& edges) {
    thread_local std::vector<uint32_t> starts;
    thread_local std::vector<GroupEdge> sorted;
    int longest = 0;
    for (const GroupEdge& edge : edges) longest = std::max(longest, edge.length);
    starts.assign(static_cast<size_t>(longest) + 2, 0);
    for (const GroupEdge& edge : edges) ++starts[static_cast<size_t>(edge.length) + 1];
    for (size_t length = 1; length < starts.size(); ++length) starts[length] += starts[length - 1];
    sorted.resize(edges.size());
    for (const GroupEdge& edge : edges) sorted[starts[static_cast<size_t>(edge.length)]++] = edge;
    edges.swap(sorted);
}

int findRoot(std::array<int16_t, kCellCount>& parent, int node) {
    while (parent[static_cast<size_t>(node)] != node) {
        parent[static_cast<size_t>(node)] = parent[static_cast<size_t>(parent[static_cast<size_t>(node)])];
        node = parent[static_cast<size_t>(node)];
    }
    return node;
}

} // namespace

CellGraph::CellGraph(CellList cells, const TeleportPairs& pairs) : cells_(cells.begin(), cells.end()) {
    index_.fill(kNone);
    for (size_t i = 0; i < cells_.size(); ++i) index_[static_cast<size_t>(cells_[i])] = static_cast<int16_t>(i);
    const auto indexOf = [this](int cell) { return cell >= 0 ? index_[static_cast<size_t>(cell)] : kNone; };
    steps_.resize(cells_.size());
    besides_.resize(cells_.size());
    colours_.resize(cells_.size());
    for (size_t i = 0; i < cells_.size(); ++i) {
        colours_[i] = static_cast<uint8_t>((rowOf(cells_[i]) + columnOf(cells_[i])) % 2);
        const int column = columnOf(cells_[i]);
        reachesSideEdge_ = reachesSideEdge_ || column == 0 || column == kColumns - 1;
    }
    for (size_t i = 0; i < cells_.size(); ++i)
        for (Direction d : kDirections) {
            steps_[i][static_cast<size_t>(d)] = indexOf(stepTarget(cells_[i], d));
            besides_[i][static_cast<size_t>(d)] = indexOf(neighbourOf(cells_[i], d));
        }
    for (size_t j = 0; j < pairs.entries.size() && j < pairs.exits.size(); ++j)
        for (Direction d : kDirections) {
            const int16_t arrival = indexOf(rules::teleportArrival(pairs.exits[j], d));
            if (arrival == kNone) continue;
            arrivals_.push_back({arrival, d});
            if (const int16_t entry = indexOf(pairs.entries[j]); entry != kNone) links_.push_back({entry, arrival});
        }
}

int movesStillNeeded(const SettledState& state, const CellGraph& graph) {
    const size_t size = graph.size();
    const int player = graph.indexOf(state.player);
    if (player < 0) return 0;  // a board this graph was not made for: no bound
    std::array<uint8_t, kCellCount> codes{};
    for (size_t i = 0; i < size; ++i) codes[i] = state.cells[static_cast<size_t>(graph.cell(i))];
    std::array<uint8_t, kCellCount> mask{};
    const bool stepsOnly = relaxBoard(codes, graph, player, mask);
    const auto isOpen = [&mask](int i) { return i >= 0 && (mask[static_cast<size_t>(i)] & kOpen); };
    const auto owing = [&codes](size_t i) { return (kCodeKinds[codes[i]] & kOwingCode) != 0; };

    // Targets, their visits owed, and their groups: 0 is the block's, then 1, 2, ...
    const KeysToTake keys = keysToTake(codes, graph, player, mask, state.keys);
    const auto toTake = [&keys](int32_t code) {
        const int door = rules::doorLetter(code), key = rules::keyLetter(code);
        return (door >= 0 && keys.forced[static_cast<size_t>(door)]) ||
               (key >= 0 && keys.forced[static_cast<size_t>(key)] && keys.keysLeft[static_cast<size_t>(key)] == 1);
    };
    std::array<int16_t, kCellCount> group;
    int owed = 0;
    bool multiLeft = false;
    bool sharedLeft = false;  // cells that need a visit but are no targets
    std::array<int, 2> owedOn{};  // by colour of a chessboard
    for (size_t i = 0; i < size; ++i) {
        group[i] = kNone;
        const int32_t code = codes[i];
        if ((!owing(i) && !toTake(code)) || static_cast<int>(i) == player) continue;
        if (mask[i] & kShared) {
            sharedLeft = true;
            continue;
        }
        owed += visitsOwed(code);
        owedOn[static_cast<size_t>(graph.colour(i))] += visitsOwed(code);
        multiLeft = multiLeft || tile::isMultiFloor(code);
        group[i] = 0;  // a target, group not yet known
    }
    if (owed == 0 && !sharedLeft) return 0;
    if (twoDeadEnds(codes, graph, player, mask, group)) return kNoFinish;

    std::array<int16_t, kCellCount> stack;
    int16_t groups = 1;
    for (size_t i = 0; i < size; ++i) {
        if (group[i] != 0) continue;
        size_t top = 0;
        group[i] = groups;
        stack[top++] = static_cast<int16_t>(i);
        while (top > 0) {
            const size_t on = static_cast<size_t>(stack[--top]);
            for (Direction d : kDirections) {
                const int next = graph.beside(on, d);
                if (next < 0 || group[static_cast<size_t>(next)] != 0) continue;
                group[static_cast<size_t>(next)] = groups;
                stack[top++] = static_cast<int16_t>(next);
            }
        }
        ++groups;
    }
    group[static_cast<size_t>(player)] = 0;

    // Nearest group and its distance for every open cell: 0-1 breadth first from all groups.
    constexpr int16_t kFar = INT16_MAX;
    std::array<int16_t, kCellCount> distance;
    // A ring for the 0-1 search: each cell enters it at most twice (once by a costly step,
    // once more if a free one then reaches it sooner), far fewer than it holds.
    constexpr size_t kRing = 2048;
    std::array<int16_t, kRing> ring;
    size_t head = kRing * 1024, tail = head;  // head moves down for free steps
    for (size_t i = 0; i < size; ++i) {
        distance[i] = group[i] == kNone ? kFar : 0;
        if (group[i] != kNone) ring[tail++ % kRing] = static_cast<int16_t>(i);
    }
    const auto cost = [&mask](int from, int to) {
        return (mask[static_cast<size_t>(from)] | mask[static_cast<size_t>(to)]) & kFree ? 0 : 1;
    };
    const auto relax = [&](int from, int to, int step) {
        const int reached = distance[static_cast<size_t>(from)] + step;
        if (reached >= distance[static_cast<size_t>(to)]) return;
        distance[static_cast<size_t>(to)] = static_cast<int16_t>(reached);
        group[static_cast<size_t>(to)] = group[static_cast<size_t>(from)];
        if (step == 0)
            ring[--head % kRing] = static_cast<int16_t>(to);
        else
            ring[tail++ % kRing] = static_cast<int16_t>(to);
    };
    // Each move of the relaxed board from `on`, with its cost; `visit` returns false when
    // the rest of a slide's line needs no look.
    const bool inLines = !stepsOnly && slidesRunInLines(codes, graph, player, mask);
    const auto forEachMove = [&](int on, bool forward, auto visit) {
        if (inLines) {
            forEachStepOrSlide(codes, mask, graph, on, forward, [&visit](int next) { return visit(next, 1); });
            return;
        }
        for (Direction d : kDirections) {
            const int next = graph.step(static_cast<size_t>(on), d);
            if (isOpen(next)) visit(next, cost(on, next));
        }
        for (const CellGraph::Link& link : graph.links()) {
            if (link.entry == on && isOpen(link.arrival)) visit(link.arrival, 0);
            if (link.arrival == on && isOpen(link.entry)) visit(link.entry, 0);
        }
    };
    // A slide's line stops mattering at a cell already as near as `on`: that cell's own
    // moves reach the rest of the line as soon.
    while (head != tail) {
        const int on = ring[head++ % kRing];
        forEachMove(on, false, [&](int next, int step) {
            const bool nearer = distance[static_cast<size_t>(next)] > distance[static_cast<size_t>(on)];
            relax(on, next, step);
            return nearer;
        });
    }

    // Every cell that needs a visit must lie in some group's reach, and Kruskal below joins
    // the groups to the block's: otherwise the level is lost.
    for (size_t i = 0; i < size; ++i)
        if (group[i] == kNone && owing(i)) return kNoFinish;

    // Links between neighbouring regions, then Kruskal. Every move can be made both ways:
    // each is taken from the cell of the lower index.
    thread_local std::vector<GroupEdge> edges;
    edges.clear();
    for (size_t i = 0; i < size; ++i) {
        const int16_t ga = group[i];
        if (ga == kNone) continue;
        forEachMove(static_cast<int>(i), true, [&](int next, int step) {
            const int16_t gb = group[static_cast<size_t>(next)];
            if (next > static_cast<int>(i) && gb != kNone && gb != ga)
                edges.push_back({distance[i] + step + distance[static_cast<size_t>(next)], ga, gb});
            return true;
        });
    }
    sortByLength(edges);
    const size_t edgeCount = edges.size();

    std::array<int16_t, kCellCount> parent;
    std::iota(parent.begin(), parent.begin() + groups, int16_t{0});
    int joined = 0;
    int gaps = 0;
    for (size_t e = 0; e < edgeCount && joined < groups - 1; ++e) {
        const int a = findRoot(parent, edges[e].a), b = findRoot(parent, edges[e].b);
        if (a == b) continue;
        parent[static_cast<size_t>(a)] = static_cast<int16_t>(b);
        gaps += std::max(0, edges[e].length - 1);
        ++joined;
    }
    if (joined < groups - 1) return kNoFinish;
    const int bound = owed - (multiLeft ? 1 : 0) + gaps;
    return stepsOnly ? std::max(bound, stepsByColour(owedOn, multiLeft, graph, player)) : bound;
}

bool everyVisitStillReachable(const SettledState& state, const TeleportPairs& pairs) {
    std::array<bool, kCellCount> seen{};
    std::array<int16_t, kCellCount> queue;
    size_t head = 0, tail = 0;
    const auto push = [&](int cell) {
        if (cell < 0 || seen[static_cast<size_t>(cell)]) return;
        seen[static_cast<size_t>(cell)] = true;
        queue[tail++] = static_cast<int16_t>(cell);
    };
    push(state.player);
    while (head < tail) {
        const int cell = queue[head++];
        for (Direction d : kDirections) {
            const int next = stepTarget(cell, d);
            if (next >= 0 && !tile::isClosedForGood(state.code(next))) push(next);
        }
        if (!tile::isTeleporter(state.code(cell))) continue;
        for (size_t j = 0; j < pairs.entries.size() && j < pairs.exits.size(); ++j)
            if (pairs.entries[j] == cell)
                for (Direction d : kDirections) push(rules::teleportArrival(pairs.exits[j], d));
    }
    for (int cell = 0; cell < kCellCount; ++cell)
        if (tile::isUnfinished(state.code(cell)) && !seen[static_cast<size_t>(cell)]) return false;
    return true;
}

int movesStillNeeded(const SettledState& state, const TeleportPairs& pairs) {
    std::array<int16_t, kCellCount> every;
    std::iota(every.begin(), every.end(), int16_t{0});
    return movesStillNeeded(state, CellGraph(every, pairs));
}

} // namespace velmora::solver
