#include "core/tiles/tile_kinds.h"

#include "core/tiles/tile_codes.h"

#include <algorithm>

namespace velmora {
namespace {

// The picture that stands for a code in the legend: one for a kind whose cells animate or
// change as they are played.
int32_t pictureOf(int32_t code) { return tile::orSame(tile::tableRow(code).legendPicture, code); }

// Kinds whose every code is a variant of its own, with a line of its own.
bool hasVariants(TileKind kind) { return tile::kindRowOf(kind).codesApart; }

} // namespace

std::optional<TileKind> kindOf(int32_t stored) { return tile::tableRow(tile::vacate(stored)).kind; }

std::vector<KindSeen> kindsSeen(std::span<const int32_t> codes) {
    std::vector<KindSeen> seen;
    for (const int32_t stored : codes) {
        const auto kind = kindOf(stored);
        if (!kind) continue;
        const KindSeen entry{*kind, pictureOf(tile::vacate(stored))};
        const bool known = std::any_of(seen.begin(), seen.end(), [&](const KindSeen& s) {
            return s.kind == entry.kind && (!hasVariants(s.kind) || s.code == entry.code);
        });
        if (!known) seen.push_back(entry);
    }
    std::stable_sort(seen.begin(), seen.end(), [](const KindSeen& a, const KindSeen& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.code < b.code;
    });
    return seen;
}

TileKindSet kindSetOf(std::span<const int32_t> codes) {
    TileKindSet kinds;
    for (const int32_t code : codes) {
        if (const auto kind = kindOf(code)) kinds.set(indexOf(*kind));
    }
    return kinds;
}

TileKindSet announcedKinds() {
    TileKindSet kinds;
    for (const tile::KindRow& row : tile::kKindRows)
        if (row.announced) kinds.set(indexOf(row.kind));
    return kinds;
}

std::vector<int32_t> boardCodes() {
    std::vector<int32_t> codes(board.size());
    std::transform(board.begin(), board.end(), codes.begin(),
                   [](const BoardCell& cell) { return cell.load(); });
    return codes;
}

} // namespace velmora
