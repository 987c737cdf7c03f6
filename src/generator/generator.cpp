#include "generator/generator.h"

#include "generator/compose.h"
#include "generator/level_names.h"

#include "core/tiles/tile_codes.h"
#include "levels/format/level_text.h"
#include "solver/search.h"

#include <algorithm>

namespace velmora::generator {
namespace {

// The seed of one candidate: the request's seed, band and kinds and the candidate's number,
// mixed so that neighbouring seeds give unrelated levels.
uint64_t candidateSeed(uint64_t seed, int band, const KindSet& kinds, uint64_t candidate) {
    uint64_t state = seed;
    uint64_t mixed = splitMix(state);
    state = mixed ^ (static_cast<uint64_t>(band) << 56);
    for (char c : kinds.characters()) {
        state ^= static_cast<unsigned char>(c);
        mixed = splitMix(state);
        state = mixed;
    }
    state ^= candidate;
    return splitMix(state);
}

// What is drawn must be what was asked: every kind, and no other.
bool holdsExactly(const CodeGrid& codes, const KindSet& kinds) { return kindsIn(codes) == kinds; }

// The planned route wins the level as drawn (the model replays its keys).
bool routeWins(const LevelFile& level, const Plan& plan) {
    const solver::SettledState start = solver::stateFromCodes(level.codes, level.moves);
    const auto end = solver::replay(start, teleportPairsOf(level), plan.keys);
    return end && solver::isFinished(*end);
}

// The level moved to the middle of the board (the route grows from near the middle, but
// not evenly). Rows 0 and 19 stay background: the drawing is at most 18 rows high.
void centre(LevelFile& level) {
    int top = kRows, bottom = -1, left = kColumns, right = -1;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (level.codes[static_cast<size_t>(cell)] == tile::Background) continue;
        top = std::min(top, rowOf(cell));
        bottom = std::max(bottom, rowOf(cell));
        left = std::min(left, columnOf(cell));
        right = std::max(right, columnOf(cell));
    }
    if (bottom < 0) return;
    const int down = (kRows - (bottom - top + 1)) / 2 - top;
    const int across = (kColumns - (right - left + 1)) / 2 - left;
    const auto moved = [&](int cell) { return cellAt(columnOf(cell) + across, rowOf(cell) + down); };
    CodeGrid codes;
    codes.fill(tile::Background);
    for (int cell = 0; cell < kCellCount; ++cell)
        if (level.codes[static_cast<size_t>(cell)] != tile::Background)
            codes[static_cast<size_t>(moved(cell))] = level.codes[static_cast<size_t>(cell)];
    level.codes = codes;
    for (TeleporterPair& pair : level.teleporters) pair = {moved(pair.first), moved(pair.second)};
}

LevelFile levelOf(const Plan& plan, const LevelName& name) {
    LevelFile level;
    level.name = name.french;
    level.nameEn = name.english;
    level.codes = drawPlan(plan);
    level.teleporters = plan.teleporters;
    centre(level);
    return level;
}

} // namespace

KindSet kindsOf(const Request& request) {
    if (request.kinds) return *request.kinds;
    Random random(candidateSeed(request.seed, request.band, KindSet(), ~0ull));
    return bandKinds(request.band, random);
}

KindSet kindsIn(const CodeGrid& codes) {
    std::string characters;
    for (int32_t code : codes) {
        if (code == tile::OccupiedFloor) continue;
        if (const auto c = characterOfCode(code)) characters.push_back(*c);
    }
    return KindSet(characters);
}

Generation generateLevel(const Request& request, const GeneratorLimits& limits) {
    Generation generation;
    const KindSet kinds = kindsOf(request);
    // How much larger than the band's recipe the next candidate is: up after a level rated
    // below the band or with too few decisions (larger rooms hold more), down after one rated
    // above it or after a run of routes that did not fit the board.
    int growth = 0;
    int unfitted = 0;
    const auto grow = [&growth](int by) { growth = std::clamp(growth + by, -3, 3); };
    for (int candidate = 0; candidate < limits.candidates; ++candidate) {
        ++generation.candidates;
        Random random(candidateSeed(request.seed, request.band, kinds, static_cast<uint64_t>(candidate)));
        const std::optional<Plan> plan = composePlan(request.band, kinds, growth, random);
        if (!plan) {
            ++generation.unbuilt;
            if (++unfitted % 8 == 0) grow(-1);
            continue;
        }
        unfitted = 0;
        const LevelFile level = levelOf(*plan, nameLevel(random));
        if (!holdsExactly(level.codes, kinds) || !routeWins(level, *plan)) {
            ++generation.misdrawn;
            continue;
        }
        Judgement judgement = judgeLevel(level, request.band, limits.budgets);
        if (judgement.refused) {
            ++generation.refused[static_cast<size_t>(*judgement.refused)];
            if (*judgement.refused == Gate::Band && judgement.rating > 0)
                grow(bandOf(judgement.measures) < request.band ? 1 : -1);
            if (*judgement.refused == Gate::Decisions && bandOf(judgement.measures) <= request.band) grow(1);
            continue;
        }
        GeneratedLevel kept;
        kept.level = level;
        kept.text = writeLevelFile(level);
        kept.judgement = std::move(judgement);
        generation.level = std::move(kept);
        return generation;
    }
    return generation;
}

} // namespace velmora::generator
