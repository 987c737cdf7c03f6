#include "generator/rooms.h"

#include "generator/carving.h"

#include <algorithm>

namespace velmora::generator {

using namespace carving;

namespace {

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


} // namespace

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

} // namespace velmora::generator
