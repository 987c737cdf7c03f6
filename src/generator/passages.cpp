/*
 * Extends a planned route from its head by a corridor, a throw, a slide or a teleport. Each
 * attempt is carved on a Carving made from the plan, and keep() is called only once the whole
 * piece fits, so a `continue` or an early return before it abandons the attempt. The random draws
 * are part of what a seed means: adding, dropping or reordering one changes the pieces that
 * follow.
 */
#include "generator/passages.h"

#include "generator/carving.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace velmora::generator {

using namespace carving;

bool addCorridor(Plan& plan, Random& random, int length) {
    for (Direction d : shuffledDirections(random)) {
        Carving carving(plan);
        // The turn falls in 1..length-1, which leaves at least one cell on either side of it;
        // turnAt equal to length means no turn. With length 5 and turnAt 2, two cells run along d
        // and three along `turned`.
        const int turnAt = length >= 2 && random.chance(40) ? random.between(1, length - 1) : length;
        const Direction turned = across(d)[static_cast<size_t>(random.below(2))];
        bool fits = true;
        for (int i = 0; i < length && fits; ++i) {
            const Direction way = i < turnAt ? d : turned;
            // Reckoned from the working head, so each cell's move has to be made before the next
            // cell is looked for.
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
    // Read before the step onto the arrow and passed unchanged to every thrown arrival, on both
    // legs.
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
        // The cell past a leg holds the next arrow, or the wall after the last leg. Lengths 2 and
        // 3 with a turn give arrow, two floors, arrow, three floors, wall.
        const int end = next(at, way);
        if (end < 0) return false;
        if (leg + 1 == legs.size()) {
            if (!carving.wall(end)) return false;
        } else {
            at = end;
            // The arrow points along the next leg, but the block still arrives on it in the
            // direction of this one.
            if (!carving.take(at, arrowCode(legs[leg + 1].first))) return false;
            carving.arrive(at, way, Arrival::Thrown, countedBefore);
        }
    }
    // Set by hand to the last floor before the wall, since the thrown cells were recorded with
    // arrive() and not with move().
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
    // Without a turn nothing is drawn here and `swapped` stays false below, so the empty `turn` is
    // not read. With one, swapFirst chooses which order of the arrows is tried first and the
    // second pass takes the other.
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
        // The ice cells had arrivals only; this one move takes the route from the old head to the
        // landing, so a length of 3 ends on the fourth cell.
        carving.move(d, landing, Arrival::Slid, true);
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
        // Holds the near teleporter but nothing of the far side. A try may take `far` and then
        // fail on `landing`, and going back to this copy frees `far` for later tries.
        const Plan before = carving.work();
        for (int attempt = 0; attempt < 40; ++attempt) {
            const int far = cellAt(random.between(kLeftColumn, kRightColumn), random.between(kTopRow, kBottomRow));
            const int landing = next(far, d);
            const int distance = std::abs(columnOf(far) - columnOf(near)) + std::abs(rowOf(far) - rowOf(near));
            // Columns and rows apart are added: 5 and 2 are too near, 5 and 3 will do. A rejected
            // spot still uses up one of the 40 attempts.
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

} // namespace velmora::generator
