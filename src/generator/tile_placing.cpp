/*
 * Swaps plain floors of a carved route for gates, keys, doors and one-way floors. Each placement
 * narrows the route's plain steps to those that suit the tile's timing, order or direction, picks
 * at random among them and overwrites the code. Candidates are indices into plan.route, so a
 * larger one is a later arrival. A cell that took a tile is no longer plain floor, so later
 * placements pass it over.
 */
#include "generator/tile_placing.h"

#include "core/tiles/tile_codes.h"

#include <algorithm>

namespace velmora::generator {
namespace {

// The route's floors that may take a tile, `firstVisit` on: by their place in the route.
std::vector<size_t> plainSteps(const Plan& plan, size_t firstVisit = 0) {
    std::vector<size_t> found;
    for (size_t i = firstVisit; i < plan.route.size(); ++i)
        if (isPlainStep(plan, plan.route[i])) found.push_back(i);
    return found;
}

int floorsBeside(const Plan& plan, int cell) {
    int count = 0;
    for (Direction d : kDirections) {
        const int beside = neighbourOf(cell, d);
        count += beside >= 0 && plan.use[static_cast<size_t>(beside)] == Use::Route ? 1 : 0;
    }
    return count;
}

void setCode(Plan& plan, int cell, int32_t code) { plan.codes[static_cast<size_t>(cell)] = code; }

} // namespace

bool placeGate(Plan& plan, Random& random) {
    std::vector<size_t> open;
    // countedBefore leaves out the arriving move: a floor reached by the fourth counted move has 3
    // and qualifies, one reached by the third has 2 and does not.
    for (size_t i : plainSteps(plan))
        if (plan.route[i].countedBefore % 2 == 1) open.push_back(i);
    if (open.empty()) return false;
    // In a room the gate's timing decides which way round the room works.
    std::vector<size_t> inRooms;
    for (size_t i : open)
        if (plan.pieceIsRoom[static_cast<size_t>(plan.route[i].piece)]) inRooms.push_back(i);
    const size_t chosen = random.pick(inRooms.empty() || random.chance(30) ? open : inRooms);
    setCode(plan, plan.route[chosen].cell, tile::GateClosed);
    return true;
}

bool placeKeyAndDoors(Plan& plan, Random& random, int32_t key, const std::vector<int32_t>& doors) {
    const std::vector<size_t> steps = plainSteps(plan);
    if (steps.size() < 6) return false;
    // The key in the first half of the route, each door at least a few moves after it,
    // preferably where a room is entered or left.
    const size_t keyAt = steps[static_cast<size_t>(random.below(static_cast<int>(steps.size() / 2)))];
    std::vector<size_t> later;
    std::vector<size_t> passages;
    for (size_t i : steps) {
        // The gap is in arrivals, not plain steps: with the key at index 10, doors start at 13. It
        // also keeps i - 1 below in range.
        if (i < keyAt + 3) continue;
        later.push_back(i);
        if (!plan.pieceIsRoom[static_cast<size_t>(plan.route[i].piece)] ||
            plan.route[i - 1].piece != plan.route[i].piece)
            passages.push_back(i);
    }
    // The key is written before the doors are tried, so a false return further down leaves it, and
    // the doors already laid, in the plan.
    setCode(plan, plan.route[keyAt].cell, key);
    for (int32_t door : doors) {
        // Chosen anew for each door, since passages may run out while later still has floors.
        std::vector<size_t>& from = passages.empty() ? later : passages;
        if (from.empty()) return false;
        const size_t at = random.pick(from);
        setCode(plan, plan.route[at].cell, door);
        later.erase(std::remove(later.begin(), later.end(), at), later.end());
        passages.erase(std::remove(passages.begin(), passages.end(), at), passages.end());
    }
    return true;
}

bool placeOneWay(Plan& plan, Random& random, int32_t code) {
    std::vector<size_t> admitted;
    int most = 0;
    for (size_t i : plainSteps(plan)) {
        if ((tile::tableRow(code).sides & tile::moving(plan.route[i].moving)) == 0) continue;
        const int beside = floorsBeside(plan, plan.route[i].cell);
        // A higher count drops the earlier candidates: counts of 2, 3 and 3 leave the two with 3.
        if (beside > most) {
            most = beside;
            admitted.clear();
        }
        if (beside == most) admitted.push_back(i);
    }
    if (admitted.empty()) return false;
    setCode(plan, plan.route[random.pick(admitted)].cell, code);
    return true;
}

} // namespace velmora::generator
