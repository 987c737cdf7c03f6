#include "app/overlays/overlay_wording.h"

#include "core/tiles/tile_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

constexpr Language F = Language::French;
constexpr Language E = Language::English;

TileKindSet kindsOf(std::initializer_list<TileKind> kinds) {
    TileKindSet set;
    for (const TileKind kind : kinds) set.set(indexOf(kind));
    return set;
}

// The texts players read, byte for byte (Windows-1252: \xE9 is é, \xE0 is à).
TEST(AidWording, ReadsExactlyAsWrittenInBothLanguages) {
    struct Case {
        std::string got;
        std::string wanted;
    };
    const Case cases[] = {
        {recordLine(F, std::nullopt, 11), "Pas encore r\xE9solu"},
        {recordLine(E, std::nullopt, 11), "Not solved yet"},
        {recordLine(F, 14, 11), "R\xE9solu en 14 coups (meilleur possible : 11)"},
        {recordLine(E, 114, 79), "Solved in 114 moves (best possible: 79)"},
        {movesMadeLine(F, 0), "Coups : 0"},
        {movesMadeLine(E, 27), "Moves: 27"},
        {newKindsNote(F, kindsOf({TileKind::Ice})), "Nouveau : la glace - F1 pour l'aide"},
        {newKindsNote(E, kindsOf({TileKind::Ice})), "New: ice - F1 for help"},
        {newKindsNote(E, kindsOf({TileKind::Door, TileKind::Ice, TileKind::Key})),
         "New: ice, keys, doors - F1 for help"},
        {legendLine(F, {TileKind::MultiFloor, tile::MultiFloor3}),
         "Sol \xE0 3 passages : \xE0 visiter 3 fois"},
        {legendLine(E, {TileKind::MultiFloor, tile::MultiFloor2}),
         "2-visit floor: must be visited 2 times"},
        // 40 is entered moving down or left: from the top and from the right.
        {legendLine(F, {TileKind::OneWayFloor, 40}),
         "Sol \xE0 sens unique, entr\xE9" "e par : droite, haut ; \xE0 visiter"},
        // 38 is entered moving left: the block comes in through its right side.
        {legendLine(E, {TileKind::OneWayFloor, 38}),
         "One-way floor, entered from: right; must be visited"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.wanted);
}

TEST(AidWording, AStarOnlyForAFinishInPar) {
    EXPECT_FALSE(earnsStar(std::nullopt, 11));
    EXPECT_FALSE(earnsStar(12, 11));
    EXPECT_TRUE(earnsStar(11, 11));
    EXPECT_TRUE(earnsStar(10, 11));  // par from solutions not yet proven shortest
}

// Every kind has its own words in both languages, and each says whether to visit it.
TEST(AidWording, EveryKindIsExplainedAndNamed) {
    for (std::size_t k = 0; k < kTileKindCount; ++k) {
        const auto kind = static_cast<TileKind>(k);
        const int32_t code = kind == TileKind::MultiFloor    ? tile::MultiFloor4
                             : kind == TileKind::OneWayFloor ? 49
                                                             : 0;
        for (const Language language : {F, E}) {
            SCOPED_TRACE(std::to_string(k));
            EXPECT_FALSE(legendLine(language, {kind, code}).empty());
            EXPECT_NE(newKindsNote(language, kindsOf({kind})), newKindsNote(language, {}));
        }
    }
}

} // namespace
} // namespace velmora
