/*
 * Checks the mesh that buildTileQuads makes from the shared board: four vertices per cell, with
 * positions set by the cell and texture corners by its tile code. The tests write codes into the
 * board, build, and read the vertices back. The board is global, so the fixture resets it before
 * and after each test. A separate test covers fullyOpaque, which looks at the alpha of a sheet's
 * pixels.
 */
#include "render/board/tile_map.h"

#include "core/board.h"
#include "core/game_state.h"
#include "core/tiles/tile_codes.h"

#include <gtest/gtest.h>

#include <array>

namespace velmora {
namespace {

const sf::Vector2u kTile{32, 32};
constexpr unsigned kSheetOf8 = 256;  // 8 tiles per sheet row

struct Rect {
    sf::Vector2f topLeft, bottomRight;
};

// The texture rectangle of a cell's quad, checked to be a proper axis-aligned square
// with corners in the order top left, top right, bottom right, bottom left.
Rect textureRectOf(const sf::VertexArray& vertices, int cell) {
    // Cells lie four vertices apart, so cell 31 owns vertices 124 to 127. Two opposite corners
    // define the square, and the other two must agree with them.
    const std::size_t first = static_cast<std::size_t>(cell) * 4;
    const sf::Vector2f a = vertices[first].texCoords;
    const sf::Vector2f c = vertices[first + 2].texCoords;
    EXPECT_EQ(vertices[first + 1].texCoords, sf::Vector2f(c.x, a.y)) << "cell " << cell;
    EXPECT_EQ(vertices[first + 3].texCoords, sf::Vector2f(a.x, c.y)) << "cell " << cell;
    return {a, c};
}

class TileQuads : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    void TearDown() override { resetGameState(); }
    sf::VertexArray vertices;
};

TEST_F(TileQuads, BackgroundBoardUsesOneTileEverywhere) {
    fillBoard(tile::Background);
    ASSERT_TRUE(buildTileQuads(vertices, kSheetOf8, kTile));
    EXPECT_EQ(vertices.getPrimitiveType(), sf::Quads);
    // 30 columns by 20 rows make 600 cells, times 4 vertices. This has to stop the test on
    // failure, because the loops below index the vertices by cell.
    ASSERT_EQ(vertices.getVertexCount(), 2400u);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const Rect r = textureRectOf(vertices, cell);
        // Texture corner (160, 96) is column 5, row 3 of the sheet. An assertion that stops at the
        // first wrong cell keeps one mistake from being reported 600 times.
        ASSERT_EQ(r.topLeft, sf::Vector2f(160, 96)) << "cell " << cell;
        ASSERT_EQ(r.bottomRight, sf::Vector2f(192, 128)) << "cell " << cell;
    }
    for (std::size_t v = 0; v < vertices.getVertexCount(); ++v)
        ASSERT_EQ(vertices[v].color, sf::Color::White) << "vertex " << v;
}

TEST_F(TileQuads, CodePicksColumnAndRowOfTheSheet) {
    struct Case {
        int32_t code;
        unsigned sheetWidth;
        sf::Vector2f topLeft;
    };
    // The column is the code modulo the tiles per row and the row is the quotient. With 8 per row,
    // code 7 gives column 7, row 0 and code 8 gives column 0, row 1. The 512 wide sheet holds 16
    // per row, so the same code would land elsewhere on it.
    const std::array<Case, 5> cases{{
        {tile::Wall, kSheetOf8, {0, 0}},
        {tile::OccupiedFloor, kSheetOf8, {192, 96}},  // column 6, row 3
        {7, kSheetOf8, {224, 0}},                     // last of the first row
        {8, kSheetOf8, {0, 32}},                      // first of the second row
        {tile::HighestCode, 512, {448, 256}},         // 16 per row: column 14, row 8
    }};
    for (const Case& c : cases) {
        board[cellAt(4, 7)] = c.code;
        ASSERT_TRUE(buildTileQuads(vertices, c.sheetWidth, kTile));
        const Rect r = textureRectOf(vertices, cellAt(4, 7));
        EXPECT_EQ(r.topLeft, c.topLeft) << "code " << c.code;
        EXPECT_EQ(r.bottomRight, c.topLeft + sf::Vector2f(32, 32)) << "code " << c.code;
    }
}

TEST_F(TileQuads, QuadsCoverTheirCellsCornerByCorner) {
    ASSERT_TRUE(buildTileQuads(vertices, kSheetOf8, kTile));
    const std::array<sf::Vector2f, 4> lastCell{{{928, 608}, {960, 608}, {960, 640}, {928, 640}}};
    // Vertex 2396 is 599 * 4, the start of the last cell: column 29, row 19, whose top left corner
    // is (29 * 32, 19 * 32) = (928, 608).
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(vertices[2396 + k].position, lastCell[k]);
    const std::array<sf::Vector2f, 4> firstCell{{{0, 0}, {32, 0}, {32, 32}, {0, 32}}};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(vertices[k].position, firstCell[k]);
    // Row-major cells: cell 31 is column 1 of row 1.
    EXPECT_EQ(vertices[31 * 4].position, sf::Vector2f(32, 32));
}

TEST_F(TileQuads, RebuildFollowsTheBoard) {
    ASSERT_TRUE(buildTileQuads(vertices, kSheetOf8, kTile));
    board[0] = tile::Floor;
    ASSERT_TRUE(buildTileQuads(vertices, kSheetOf8, kTile));
    EXPECT_EQ(textureRectOf(vertices, 0).topLeft, sf::Vector2f(192, 0));
    // An unchanged count shows that a second build replaces the quads and does not append to them.
    EXPECT_EQ(vertices.getVertexCount(), 2400u);
}

TEST_F(TileQuads, SheetThatCannotHoldATileLeavesTheMeshAlone) {
    ASSERT_TRUE(buildTileQuads(vertices, kSheetOf8, kTile));
    const sf::Vector2f before = vertices[0].texCoords;
    // The board changes before the refused builds, so that one which went ahead could show in the
    // texture corner of cell 0.
    board[0] = tile::Floor;
    // A width of 31 holds no whole tile of 32, and a tile width of 0 gives no column count at all.
    // Both must be refused before any vertex is written.
    EXPECT_FALSE(buildTileQuads(vertices, 31, kTile));
    EXPECT_FALSE(buildTileQuads(vertices, kSheetOf8, {0, 32}));
    EXPECT_EQ(vertices[0].texCoords, before);
}

// The board is drawn without blending only when no pixel of its sheet could show through.
TEST(TileSheetOpacity, OnePartlyClearPixelKeepsBlending) {
    struct Case {
        const char* what;
        sf::Uint8 alpha;
        bool opaque;
    };
    const Case cases[] = {{"all opaque", 255, true}, {"one pixel nearly opaque", 254, false},
                          {"one pixel clear", 0, false}};
    for (const Case& c : cases) {
        sf::Image sheet;
        sheet.create(64, 32, sf::Color(10, 20, 30));
        // The changed pixel is the last one of the 64 x 32 sheet, so a scan that stopped short of
        // the final row or column would miss it.
        sheet.setPixel(63, 31, sf::Color(10, 20, 30, c.alpha));
        EXPECT_EQ(fullyOpaque(sheet), c.opaque) << c.what;
    }
}

} // namespace
} // namespace velmora
