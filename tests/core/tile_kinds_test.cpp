#include "core/tiles/tile_kinds.h"

#include "core/tiles/tile_codes.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

// A board mid-play: the block on a twice-visited floor, an ice trail melting, a teleporter
// between two frames, keys and doors of two letters, floors of two visit counts.
TEST(TileKinds, OneEntryPerPictureWorthExplainingInKindOrder) {
    const std::vector<int32_t> codes{
        tile::Wall,          tile::Background,    136,  // a sparkle
        tile::OccupiedMulti3, tile::MultiFloor4,  tile::MultiFloor2,
        tile::ArrowUp,       tile::ArrowLeft,     tile::IceTrail2,
        tile::OccupiedIce,   tile::TeleporterFirst + 2, tile::KeyB,
        tile::KeyA,          tile::DoorBFirst,    tile::DoorAFirst,
        44,                  41,                  44,
        tile::OccupiedGate,  tile::IceGateB,      2,
        tile::OccupiedFloor, tile::OccupiedEndless,
    };
    const std::vector<KindSeen> expected{
        {TileKind::MultiFloor, tile::MultiFloor2},  // the block's cell gives back a 2
        {TileKind::MultiFloor, tile::MultiFloor4},
        {TileKind::EndlessFloor, tile::EndlessFloor},
        {TileKind::OneWayFloor, 41},
        {TileKind::OneWayFloor, 44},
        {TileKind::Arrow, tile::ArrowUp},
        {TileKind::Ice, tile::Ice},
        {TileKind::Gate, tile::GateOpen},
        {TileKind::Key, tile::KeyB},
        {TileKind::Door, tile::DoorBFirst},
        {TileKind::Teleporter, tile::TeleporterFirst},
        {TileKind::Crumbling, 3},
    };
    EXPECT_EQ(kindsSeen(codes), expected);

    TileKindSet kinds = kindSetOf(codes);
    EXPECT_FALSE(kinds.test(indexOf(TileKind::Floor)));  // the plain occupied floor only crumbles
    EXPECT_EQ(kinds.count(), expected.size() - 2);       // two pairs of variants
}

} // namespace
} // namespace velmora
