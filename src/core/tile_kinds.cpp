/*
 * Groups tile codes into kinds and reports which kinds a list of codes holds, either as sorted
 * entries with a picture code or as a set. Both reports go through kindOf and skip codes that have
 * no kind. boardCodes turns the live board into the plain list they take.
 */
#include "core/tile_kinds.h"

#include "core/tile_codes.h"

#include <algorithm>

namespace velmora {
namespace {

// The picture that stands for a kind whose cells animate or change as they are played.
int32_t pictureOf(TileKind kind, int32_t code) {
    switch (kind) {
    case TileKind::Ice: return tile::Ice;
    case TileKind::Teleporter: return tile::TeleporterFirst;
    case TileKind::Crumbling: return 3;  // midway between floor and wall
    default: return code;
    }
}

// Kinds whose every code looks and acts alike enough for one line.
bool hasVariants(TileKind kind) {
    return kind == TileKind::MultiFloor || kind == TileKind::OneWayFloor;
}

} // namespace

// Vacating first classes an occupied cell by what it becomes once the block leaves: 34 turns into
// 83, a MultiFloor, but 33 turns into 6, a plain Floor.
std::optional<TileKind> kindOf(int32_t stored) {
    const int32_t code = tile::vacate(stored);
    if (code == tile::Floor) return TileKind::Floor;
    if (tile::isMultiFloor(code)) return TileKind::MultiFloor;
    if (code == tile::EndlessFloor) return TileKind::EndlessFloor;
    if (tile::isEntryFloor(code)) return TileKind::OneWayFloor;
    if (tile::isArrow(code)) return TileKind::Arrow;
    if (tile::isIce(code)) return TileKind::Ice;
    if (code == tile::GateClosed || code == tile::GateOpen || code == tile::IceGateA ||
        code == tile::IceGateB)
        return TileKind::Gate;
    if (tile::isKey(code)) return TileKind::Key;
    if (tile::isDoor(code)) return TileKind::Door;
    if (tile::isTeleporter(code)) return TileKind::Teleporter;
    if (tile::isCrumbling(code)) return TileKind::Crumbling;
    // Walls end up here, and so does the plain occupied floor 30, which vacate returns unchanged.
    return std::nullopt;
}

std::vector<KindSeen> kindsSeen(std::span<const int32_t> codes) {
    std::vector<KindSeen> seen;
    for (const int32_t stored : codes) {
        const auto kind = kindOf(stored);
        if (!kind) continue;
        const KindSeen entry{*kind, pictureOf(*kind, tile::vacate(stored))};
        // Multi-visit and one-way floors get an entry per code, other kinds a single one. For
        // kinds pictureOf leaves alone, the first code met supplies the picture: gates 61 then 60
        // give one entry showing 61.
        const bool known = std::any_of(seen.begin(), seen.end(), [&](const KindSeen& s) {
            return s.kind == entry.kind && (!hasVariants(s.kind) || s.code == entry.code);
        });
        if (!known) seen.push_back(entry);
    }
    // Kind order comes from the enum's declaration, so reordering TileKind reorders this list.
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

// Cells are loaded one by one, so while workers are writing, the copy may mix codes from different
// moments.
std::vector<int32_t> boardCodes() {
    std::vector<int32_t> codes(board.size());
    std::transform(board.begin(), board.end(), codes.begin(),
                   [](const BoardCell& cell) { return cell.load(); });
    return codes;
}

} // namespace velmora
