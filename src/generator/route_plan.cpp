#include "generator/route_plan.h"

#include "core/tile_codes.h"
#include "solver/settled_model.h"

#include <algorithm>
#include <cstdlib>

namespace velmora::generator {
namespace {

// The cells a route may take: two rows and a column of room for the walls round it.
constexpr int kTopRow = 2;
constexpr int kBottomRow = kRows - 3;
constexpr int kLeftColumn = 1;
constexpr int kRightColumn = kColumns - 2;

bool inPlay(int cell) {
    if (cell < 0) return false;
    const int row = rowOf(cell);
    const int column = columnOf(cell);
    return row >= kTopRow && row <= kBottomRow && column >= kLeftColumn && column <= kRightColumn;
}

int next(int cell, Direction d) { return cell < 0 ? -1 : neighbourOf(cell, d); }

Direction opposite(Direction d) {
    switch (d) {
    case Direction::Left: return Direction::Right;
    case Direction::Up: return Direction::Down;
    case Direction::Right: return Direction::Left;
    case Direction::Down: return Direction::Up;
    }
    return d;
}

std::array<Direction, 2> across(Direction d) {
    if (d == Direction::Left || d == Direction::Right) return {Direction::Up, Direction::Down};
    return {Direction::Left, Direction::Right};
}

std::vector<Direction> shuffledDirections(Random& random) {
    std::vector<Direction> directions(kDirections.begin(), kDirections.end());
    random.shuffle(directions);
    return directions;
}

int32_t arrowCode(Direction d) {
    switch (d) {
    case Direction::Left: return tile::ArrowLeft;
    case Direction::Up: return tile::ArrowUp;
    case Direction::Right: return tile::ArrowRight;
    case Direction::Down: return tile::ArrowDown;
    }
    return tile::ArrowLeft;
}

// One piece being carved: it works on a copy and writes it back only when the piece fits.
class Carving {
public:
    explicit Carving(Plan& plan, bool room = false) : plan_(plan), work_(plan), piece_(plan.pieces()) {
        work_.pieceIsRoom.push_back(room);
    }

    // Takes a cell for the route: free, on the play area, and touching no route cell of an
    // earlier piece but the head the piece starts from.
    bool take(int cell, int32_t code) {
        if (!inPlay(cell) || work_.use[static_cast<size_t>(cell)] != Use::Free) return false;
        for (Direction d : kDirections) {
            const int beside = next(cell, d);
            if (beside < 0 || beside == plan_.head) continue;
            const auto b = static_cast<size_t>(beside);
            if (work_.use[b] == Use::Route && work_.owner[b] != piece_) return false;
        }
        const auto c = static_cast<size_t>(cell);
        work_.use[c] = Use::Route;
        work_.codes[c] = code;
        work_.owner[c] = static_cast<int16_t>(piece_);
        return true;
    }

    // Keeps a cell a wall; a route cell cannot be one.
    bool wall(int cell) {
        if (cell < 0 || work_.use[static_cast<size_t>(cell)] == Use::Route) return false;
        const int row = rowOf(cell);
        if (row < kTopRow - 1 || row > kBottomRow + 1) return false;
        work_.use[static_cast<size_t>(cell)] = Use::Wall;
        work_.codes[static_cast<size_t>(cell)] = tile::Wall;
        return true;
    }

    // The block's move in direction d onto `cell` (its arrival, not every cell it passes).
    void move(Direction d, int cell, Arrival by, bool counted) {
        work_.keys.push_back(solver::letterOf(d));
        arrive(cell, d, by);
        if (counted) ++work_.counted;
        work_.head = cell;
    }

    // A cell passed over or arrived on without a key of its own (thrown across, slid over).
    void arrive(int cell, Direction d, Arrival by, int countedBefore = -1) {
        work_.route.push_back({cell, d, by, countedBefore < 0 ? work_.counted : countedBefore, piece_});
        ++work_.visits[static_cast<size_t>(cell)];
    }

    Plan& work() { return work_; }
    int head() const { return work_.head; }
    void keep() { plan_ = std::move(work_); }

private:
    Plan& plan_;
    Plan work_;
    int piece_;
};

// ---- Rooms

struct RoomShape {
    std::vector<int> cells;                 // in no order
    std::array<int16_t, kCellCount> index;  // cell -> its place in `cells`, -1 outside
};

// A path over every cell of the room from `entry`, ending on `end` if given, else on a cell
// with a free cell outside the room beside it. Depth first, in a random order that prefers
// the cells with fewer ways on (which finds such paths in a few steps), within a bound.
class RoomPath {
public:
    RoomPath(const Plan& plan, const RoomShape& shape, Random& random, int end = -1)
        : plan_(plan), shape_(shape), random_(random), end_(end), taken_(shape.cells.size(), false) {}

    std::optional<std::vector<int>> find(int entry) {
        path_.push_back(entry);
        taken_[static_cast<size_t>(shape_.index[static_cast<size_t>(entry)])] = true;
        if (extend()) return path_;
        return std::nullopt;
    }

private:
    bool inRoom(int cell) const { return cell >= 0 && shape_.index[static_cast<size_t>(cell)] >= 0; }
    bool open(int cell) const { return inRoom(cell) && !taken_[static_cast<size_t>(shape_.index[static_cast<size_t>(cell)])]; }

    int waysOn(int cell) const {
        int ways = 0;
        for (Direction d : kDirections) ways += open(next(cell, d)) ? 1 : 0;
        return ways;
    }

    bool hasWayOut(int cell) const {
        for (Direction d : kDirections) {
            const int out = next(cell, d);
            if (out >= 0 && !inRoom(out) && inPlay(out) && plan_.use[static_cast<size_t>(out)] == Use::Free) return true;
        }
        return false;
    }

    bool extend() {
        if (path_.size() == shape_.cells.size()) return end_ >= 0 ? path_.back() == end_ : hasWayOut(path_.back());
        if (path_.back() == end_ || ++steps_ > kStepBound) return false;
        const int here = path_.back();
        std::vector<std::pair<int, int>> options;  // (weight, cell)
        for (Direction d : kDirections) {
            const int cell = next(here, d);
            if (open(cell)) options.emplace_back(waysOn(cell) * 4 + random_.below(6), cell);
        }
        std::sort(options.begin(), options.end());
        for (const auto& [weight, cell] : options) {
            const auto i = static_cast<size_t>(shape_.index[static_cast<size_t>(cell)]);
            taken_[i] = true;
            path_.push_back(cell);
            if (extend()) return true;
            path_.pop_back();
            taken_[i] = false;
        }
        return false;
    }

    static constexpr int kStepBound = 3000;
    const Plan& plan_;
    const RoomShape& shape_;
    Random& random_;
    int end_;
    std::vector<bool> taken_;
    std::vector<int> path_;
    int steps_ = 0;
};

Direction directionBetween(int from, int to) {
    for (Direction d : kDirections)
        if (next(from, d) == to) return d;
    return Direction::Left;
}

// The cell `along` steps in d and `aside` steps in e from `cell`, or -1 off the board.
int offset(int cell, Direction d, int along, Direction e, int aside) {
    for (int i = 0; i < along && cell >= 0; ++i) cell = next(cell, d);
    for (int i = 0; i < aside && cell >= 0; ++i) cell = next(cell, e);
    return cell;
}

} // namespace

Plan::Plan() {
    codes.fill(tile::Background);
    use.fill(Use::Free);
    owner.fill(-1);
}

Plan startPlan(Random& random) {
    Plan plan;
    plan.start = cellAt(random.between(6, kColumns - 7), random.between(5, kRows - 6));
    plan.head = plan.start;
    plan.use[static_cast<size_t>(plan.start)] = Use::Route;
    plan.codes[static_cast<size_t>(plan.start)] = tile::OccupiedFloor;
    plan.owner[static_cast<size_t>(plan.start)] = 0;
    plan.pieceIsRoom.push_back(false);
    return plan;
}

bool addRoom(Plan& plan, Random& random, int longSide, int shortSide) {
    for (Direction d : shuffledDirections(random)) {
        Carving carving(plan, true);
        const int entry = next(plan.head, d);
        if (!inPlay(entry)) continue;
        const bool deep = random.chance(50);
        const int depth = deep ? longSide : shortSide;
        const int width = deep ? shortSide : longSide;
        const Direction side = across(d)[static_cast<size_t>(random.below(2))];
        const Direction back = opposite(side);
        const int shift = random.below(width);  // the entry's place along the room's near wall
        RoomShape shape;
        shape.index.fill(-1);
        bool fits = true;
        for (int i = 0; i < depth && fits; ++i)
            for (int j = 0; j < width && fits; ++j) {
                int cell = offset(entry, d, i, side, j);
                cell = offset(cell, back, shift, back, 0);
                if (cell < 0 || !inPlay(cell)) fits = false;
                else shape.cells.push_back(cell);
            }
        if (!fits) continue;
        // A corner cut off, or a pillar inside a larger room: the path has fewer ways then.
        if (depth >= 3 && width >= 3 && random.chance(50)) {
            const bool pillar = depth >= 4 && width >= 3 && random.chance(50);
            const int i = pillar ? random.between(1, depth - 2) : (random.chance(50) ? 0 : depth - 1);
            const int j = pillar ? random.between(1, width - 2) : (random.chance(50) ? 0 : width - 1);
            const int cut = offset(offset(entry, d, i, side, j), back, shift, back, 0);
            const auto found = std::find(shape.cells.begin(), shape.cells.end(), cut);
            if (cut != entry && found != shape.cells.end()) {
                shape.cells.erase(found);
                if (pillar && !carving.wall(cut)) continue;
            }
        }
        for (size_t i = 0; i < shape.cells.size(); ++i) shape.index[static_cast<size_t>(shape.cells[i])] = static_cast<int16_t>(i);
        bool taken = true;
        for (int cell : shape.cells) taken = taken && carving.take(cell, tile::Floor);
        if (!taken) continue;
        const auto path = RoomPath(carving.work(), shape, random).find(entry);
        if (!path) continue;
        int at = plan.head;
        for (int cell : *path) {
            carving.move(directionBetween(at, cell), cell, Arrival::Step, true);
            at = cell;
        }
        carving.keep();
        return true;
    }
    return false;
}

bool addCorridor(Plan& plan, Random& random, int length) {
    for (Direction d : shuffledDirections(random)) {
        Carving carving(plan);
        const int turnAt = length >= 2 && random.chance(40) ? random.between(1, length - 1) : length;
        const Direction turned = across(d)[static_cast<size_t>(random.below(2))];
        bool fits = true;
        for (int i = 0; i < length && fits; ++i) {
            const Direction way = i < turnAt ? d : turned;
            const int cell = next(carving.head(), way);
            fits = carving.take(cell, tile::Floor);
            if (fits) carving.move(way, cell, Arrival::Step, true);
        }
        if (!fits) continue;
        carving.keep();
        return true;
    }
    return false;
}

namespace {

// One throw of addThrow, with its legs' lengths given.
bool carveThrow(Plan& plan, Direction first, std::optional<Direction> turn, int firstLength, int turnLength) {
    Carving carving(plan);
    const int arrow = next(plan.head, first);
    if (!carving.take(arrow, arrowCode(first))) return false;
    const int countedBefore = carving.work().counted;
    carving.move(first, arrow, Arrival::Step, true);
    // The line thrown along, then either a wall or an arrow that turns the throw.
    std::vector<std::pair<Direction, int>> legs{{first, firstLength}};
    if (turn) legs.emplace_back(*turn, turnLength);
    int at = arrow;
    for (size_t leg = 0; leg < legs.size(); ++leg) {
        const auto [way, length] = legs[leg];
        for (int i = 0; i < length; ++i) {
            at = next(at, way);
            if (!carving.take(at, tile::Floor)) return false;
            carving.arrive(at, way, Arrival::Thrown, countedBefore);
        }
        const int end = next(at, way);
        if (end < 0) return false;
        if (leg + 1 == legs.size()) {
            if (!carving.wall(end)) return false;
        } else {
            at = end;
            if (!carving.take(at, arrowCode(legs[leg + 1].first))) return false;
            carving.arrive(at, way, Arrival::Thrown, countedBefore);
        }
    }
    carving.work().head = at;
    carving.keep();
    return true;
}

} // namespace

bool addThrow(Plan& plan, Random& random, Direction first, std::optional<Direction> turn) {
    // Each order of the two arrows, and the legs' lengths in a random order: a chain of
    // throws needs long straight lines, which a crowded board has few of.
    std::vector<std::pair<int, int>> lengths;
    for (int a = 2; a <= 4; ++a)
        for (int b = 2; b <= 4; ++b) lengths.emplace_back(a, b);
    random.shuffle(lengths);
    const bool swapFirst = turn && random.chance(50);
    for (int order = 0; order < (turn ? 2 : 1); ++order) {
        const bool swapped = (order == 1) != swapFirst;
        const Direction from = swapped ? *turn : first;
        const std::optional<Direction> to = turn ? std::optional<Direction>(swapped ? first : *turn) : std::nullopt;
        for (const auto& [a, b] : lengths)
            if (carveThrow(plan, from, to, a, b)) return true;
    }
    return false;
}

bool addSlide(Plan& plan, Random& random, int length) {
    for (Direction d : shuffledDirections(random)) {
        Carving carving(plan);
        const int countedBefore = carving.work().counted;
        int at = plan.head;
        bool fits = true;
        for (int i = 0; i < length && fits; ++i) {
            at = next(at, d);
            fits = carving.take(at, tile::Ice);
            if (fits) carving.arrive(at, d, Arrival::Slid, countedBefore);
        }
        const int landing = next(at, d);
        if (!fits || !carving.take(landing, tile::Floor)) continue;
        carving.move(d, landing, Arrival::Slid, true);
        carving.keep();
        return true;
    }
    return false;
}

bool addLoop(Plan& plan, Random& random, int32_t hub, int32_t ring, int laps, int wide, int deep) {
    for (Direction d : shuffledDirections(random)) {
        const Direction side = across(d)[static_cast<size_t>(random.below(2))];
        Carving carving(plan);
        const int centre = next(plan.head, d);
        if (!carving.take(centre, hub)) continue;
        carving.move(d, centre, Arrival::Step, true);
        // The loop's room: `wide` cells along `side` by `deep` along d, the hub in its corner;
        // a large one is now and then only its edge, round a pillar.
        const bool pillar = wide >= 3 && deep >= 3 && random.chance(40);
        RoomShape shape;
        shape.index.fill(-1);
        bool fits = true;
        for (int i = 0; i < wide && fits; ++i)
            for (int j = 0; j < deep && fits; ++j) {
                const int cell = offset(centre, side, i, d, j);
                if (cell == centre) continue;
                const bool inside = i > 0 && i < wide - 1 && j > 0 && j < deep - 1;
                if (pillar && inside) fits = carving.wall(cell);
                else if ((fits = carving.take(cell, ring))) shape.cells.push_back(cell);
            }
        const int exit = next(centre, opposite(side));
        if (!fits || !carving.take(exit, tile::Floor)) continue;
        for (size_t i = 0; i < shape.cells.size(); ++i) shape.index[static_cast<size_t>(shape.cells[i])] = static_cast<int16_t>(i);
        const int first = next(centre, side);
        const auto path = RoomPath(carving.work(), shape, random, next(centre, d)).find(first);
        if (!path) continue;
        // The same way round each lap: each cell of the loop needs a visit a lap.
        for (int lap = 0; lap < laps; ++lap) {
            int at = centre;
            for (int cell : *path) {
                carving.move(directionBetween(at, cell), cell, Arrival::Step, true);
                at = cell;
            }
            carving.move(directionBetween(at, centre), centre, Arrival::Step, true);
        }
        carving.move(opposite(side), exit, Arrival::Step, true);
        carving.keep();
        return true;
    }
    return false;
}

bool addTeleport(Plan& plan, Random& random) {
    for (Direction d : shuffledDirections(random)) {
        Carving carving(plan);
        const int near = next(plan.head, d);
        if (!carving.take(near, tile::TeleporterFirst)) continue;
        const Plan before = carving.work();
        for (int attempt = 0; attempt < 40; ++attempt) {
            const int far = cellAt(random.between(kLeftColumn, kRightColumn), random.between(kTopRow, kBottomRow));
            const int landing = next(far, d);
            const int distance = std::abs(columnOf(far) - columnOf(near)) + std::abs(rowOf(far) - rowOf(near));
            if (distance < 8 || landing < 0) continue;
            if (!carving.take(far, tile::TeleporterFirst) || !carving.take(landing, tile::Floor)) {
                carving.work() = before;
                continue;
            }
            carving.work().teleporters.push_back({near, far});
            carving.move(d, landing, Arrival::Teleported, false);
            carving.keep();
            return true;
        }
    }
    return false;
}

CodeGrid drawPlan(const Plan& plan) {
    CodeGrid grid;
    grid.fill(tile::Background);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const auto c = static_cast<size_t>(cell);
        if (plan.use[c] == Use::Route) {
            grid[c] = plan.codes[c];
            continue;
        }
        // Walls close in every route cell, corners included, so rooms read as rooms.
        bool beside = false;
        for (int dr = -1; dr <= 1 && !beside; ++dr)
            for (int dc = -1; dc <= 1 && !beside; ++dc) {
                const int row = rowOf(cell) + dr;
                const int column = columnOf(cell) + dc;
                if (row < 0 || row >= kRows || column < 0 || column >= kColumns) continue;
                beside = plan.use[static_cast<size_t>(cellAt(column, row))] == Use::Route;
            }
        if (beside) grid[c] = tile::Wall;
    }
    grid[static_cast<size_t>(plan.start)] = tile::OccupiedFloor;
    return grid;
}

bool isPlainStep(const Plan& plan, const Visit& visit) {
    const auto c = static_cast<size_t>(visit.cell);
    return visit.by == Arrival::Step && visit.cell != plan.start && plan.codes[c] == tile::Floor &&
           plan.visits[c] == 1;
}

} // namespace velmora::generator
