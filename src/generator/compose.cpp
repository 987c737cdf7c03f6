#include "generator/compose.h"

#include "generator/passages.h"
#include "generator/rooms.h"
#include "generator/tile_placing.h"

#include "core/tiles/tile_codes.h"
#include "levels/format/level_text.h"

#include <algorithm>
#include <functional>

namespace velmora::generator {
namespace {

struct Recipe {
    int fewestRooms, mostRooms;
    int shortSide, longSide;  // the most of each; rooms are at least 2 by 2
    int longestCorridor;
};

// Band by band: more and larger rooms, the corridors between them short (they hold no
// decision).
constexpr std::array<Recipe, 5> kRecipes{{
    {1, 2, 3, 3, 2},
    {2, 3, 3, 4, 2},
    {2, 4, 3, 4, 2},
    {3, 5, 4, 5, 2},
    {4, 6, 4, 5, 2},
}};

using Piece = std::function<bool(Plan&, Random&)>;

Direction arrowDirection(char c) {
    switch (c) {
    case '<': return Direction::Left;
    case '^': return Direction::Up;
    case '>': return Direction::Right;
    default: return Direction::Down;
    }
}

bool perpendicular(Direction a, Direction b) {
    const bool aFlat = a == Direction::Left || a == Direction::Right;
    const bool bFlat = b == Direction::Left || b == Direction::Right;
    return aFlat != bFlat;
}

// A loop's room, its cells even in number so that it closes: small in the first bands and
// for loops walked more than once (each lap walks it all again).
std::pair<int, int> loopSize(int band, int laps, Random& random) {
    const int most = laps > 1 ? 3 : std::min(4, 2 + band / 2);
    for (;;) {
        const int wide = random.between(2, most);
        const int deep = random.between(2, most);
        if ((wide * deep) % 2 == 0) return {wide, deep};
    }
}

// The pieces that carry the kinds asked for: one or more for each.
std::vector<Piece> mechanicPieces(int band, const KindSet& kinds, Random& random) {
    std::vector<Piece> pieces;
    // Arrows: a throw for each direction asked, two perpendicular ones chained.
    std::vector<Direction> arrows;
    for (char c : std::string_view("<^>v"))
        if (kinds.has(c)) arrows.push_back(arrowDirection(c));
    random.shuffle(arrows);
    while (!arrows.empty()) {
        const Direction first = arrows.back();
        arrows.pop_back();
        const auto turn = std::find_if(arrows.begin(), arrows.end(), [&](Direction d) { return perpendicular(first, d); });
        if (turn != arrows.end()) {
            const Direction second = *turn;
            arrows.erase(turn);
            pieces.push_back([first, second](Plan& plan, Random& r) { return addThrow(plan, r, first, second); });
        } else {
            pieces.push_back([first](Plan& plan, Random& r) { return addThrow(plan, r, first, std::nullopt); });
        }
    }
    if (kinds.has('i')) pieces.push_back([](Plan& plan, Random& r) { return addSlide(plan, r, r.between(2, 3)); });
    if (kinds.has('T')) pieces.push_back([](Plan& plan, Random& r) { return addTeleport(plan, r); });
    // Floors of several visits stand where a loop comes back: a loop of 'p' walked twice
    // round a 'q', a loop of 'q' walked three times round an 'r', or once round a 'p'.
    const bool twice = kinds.has('q') && kinds.has('p');
    const bool thrice = kinds.has('r');
    const auto loop = [band](int32_t hub, int32_t ring, int laps) -> Piece {
        return [=](Plan& plan, Random& r) {
            const auto [wide, deep] = loopSize(band, laps, r);
            return addLoop(plan, r, hub, ring, laps, wide, deep);
        };
    };
    if (twice) pieces.push_back(loop(tile::MultiFloor3, tile::MultiFloor2, 2));
    if (thrice) pieces.push_back(loop(tile::MultiFloor4, tile::MultiFloor3, 3));
    if (kinds.has('p') && !twice) pieces.push_back(loop(tile::MultiFloor2, tile::Floor, 1));
    if (kinds.has('x')) pieces.push_back(loop(tile::EndlessFloor, tile::Floor, 1));
    random.shuffle(pieces);
    return pieces;
}

// A piece, or a short corridor first when it does not fit where the route stands.
bool addWithRoom(Plan& plan, Random& random, const Piece& piece) {
    const Plan before = plan;
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (piece(plan, random)) return true;
        if (!addCorridor(plan, random, 1)) break;
    }
    plan = before;
    return false;
}

int32_t code(char c) { return *codeOfCharacter(c); }

// The tiles laid on the finished route.
bool placeTiles(Plan& plan, const KindSet& kinds, Random& random) {
    if (kinds.has('g') && !placeGate(plan, random)) return false;
    struct Letter {
        char key;
        std::string_view doors;
    };
    for (const Letter& letter : {Letter{'K', "DEF"}, Letter{'L', "HI"}, Letter{'M', "O"}}) {
        if (!kinds.has(letter.key)) continue;
        std::vector<int32_t> doors;
        for (char door : letter.doors)
            if (kinds.has(door)) doors.push_back(code(door));
        if (!placeKeyAndDoors(plan, random, code(letter.key), doors)) return false;
    }
    for (char oneWay : std::string_view("dbefhjk"))
        if (kinds.has(oneWay) && !placeOneWay(plan, random, code(oneWay))) return false;
    return true;
}

} // namespace

std::optional<Plan> composePlan(int band, const KindSet& kinds, int growth, Random& random) {
    const Recipe& recipe = kRecipes[static_cast<size_t>(band - 1)];
    const int rooms = std::max(1, random.between(recipe.fewestRooms, recipe.mostRooms) + growth / 2);
    const int sideGrowth = growth - growth / 2;
    const int shortSide = std::clamp(recipe.shortSide + std::min(0, sideGrowth), 2, 5);
    const int longSide = std::clamp(recipe.longSide + sideGrowth, 2, 6);

    // Between rooms (and before the first and after the last) either a corridor or the
    // mechanics dealt to that place.
    std::vector<std::vector<Piece>> between(static_cast<size_t>(rooms + 1));
    for (Piece& piece : mechanicPieces(band, kinds, random))
        between[static_cast<size_t>(random.below(rooms + 1))].push_back(std::move(piece));

    // A mechanic that finds no room where it was dealt waits for the next place.
    Plan plan = startPlan(random);
    std::vector<Piece> waiting;
    for (int room = 0; room <= rooms; ++room) {
        auto& here = between[static_cast<size_t>(room)];
        here.insert(here.begin(), waiting.begin(), waiting.end());
        waiting.clear();
        bool joined = false;
        for (const Piece& piece : here) {
            if (addWithRoom(plan, random, piece)) joined = true;
            else waiting.push_back(piece);
        }
        const bool inner = room > 0 && room < rooms;
        if (!joined && inner && !addCorridor(plan, random, random.between(1, recipe.longestCorridor)))
            return std::nullopt;
        if (room == rooms) break;
        const int longer = random.between(2, longSide);
        const int shorter = random.between(2, std::min(shortSide, longer));
        if (!addWithRoom(plan, random, [&](Plan& p, Random& r) { return addRoom(p, r, longer, shorter); }))
            return std::nullopt;
    }
    if (!waiting.empty()) return std::nullopt;
    if (!placeTiles(plan, kinds, random)) return std::nullopt;
    return plan;
}

} // namespace velmora::generator
