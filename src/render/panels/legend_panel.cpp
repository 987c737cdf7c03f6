/*
 * Works out where the legend's rows go, then turns its title, rows and foot into shapes, texts and
 * textured quads that draw() only replays. layOutLegend() does the arithmetic alone and touches no
 * drawable; build() follows its row tops and passes each row to addRowPicture(). All tile pictures
 * share one vertex array, so they go out in a single draw with the sheet as texture. build()
 * empties its lists first and can be called again. The font must outlive the panel, because each
 * sf::Text keeps a pointer to it.
 */
#include "render/panels/legend_panel.h"

#include "core/board.h"
#include "files/windows1252.h"
#include "render/board/scene_data.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <algorithm>

namespace velmora {
namespace {

// Over the board, clear of the texts above it (level name, number, moves, note) and of
// the help line below.
constexpr Point kPanelPlace{40.f, 92.f};
constexpr Point kPanelSize{880.f, 508.f};
constexpr Rgba kPanelFill{10, 10, 20, 240};
constexpr Rgba kPanelEdge{255, 255, 255, 160};
constexpr float kPanelEdgeWidth = 2.f;
constexpr Point kTitlePlace{70.f, 102.f};
constexpr unsigned kTitleSize = 30;
constexpr float kRowsTop = 156.f;
constexpr float kRowsBottom = 590.f;
constexpr float kMostRowStep = 44.f;
constexpr float kPictureX = 70.f;
constexpr float kTextX = 118.f;
constexpr unsigned kTextSize = 24;
// Two lines share the height of one picture.
constexpr unsigned kTwoLineTextSize = 18;
constexpr unsigned kSignSize = 24;
// Lifts the line's letters to the middle of the picture beside it.
constexpr float kTextRaise = 2.f;
// The foot: smaller lines under the rows, as small as the two-line rows' text.
constexpr float kFootX = 60.f;
constexpr unsigned kFootSize = 18;
constexpr float kFootStep = 21.f;
constexpr float kFootGap = 8.f;  // between the last row and the foot
constexpr Rgba kFootColour{200, 200, 215};

const float kTile = static_cast<float>(kTileSize);

// Codes number the sheet's tiles from left to right, then down: with 5 columns, code 13 is column
// 3, row 2. The corners run round the tile in the order sf::Quads needs, and texture coordinates
// are in pixels. `sheetColumns` must not be zero, since it divides.
void addPicture(sf::VertexArray& quads, int32_t code, unsigned sheetColumns, float top) {
    const auto column = static_cast<float>(static_cast<unsigned>(code) % sheetColumns);
    const auto row = static_cast<float>(static_cast<unsigned>(code) / sheetColumns);
    const sf::Vector2f corners[4] = {{0.f, 0.f}, {kTile, 0.f}, {kTile, kTile}, {0.f, kTile}};
    for (const sf::Vector2f& corner : corners) {
        quads.append(sf::Vertex({kPictureX + corner.x, top + corner.y},
                                {column * kTile + corner.x, row * kTile + corner.y}));
    }
}

} // namespace

LegendLayout layOutLegend(std::size_t rowCount, std::size_t footLines, std::optional<LegendGap> gap) {
    // The foot is measured up from the bottom: three lines put its top at 590 - 63 = 527, and the
    // rows must then end by 519. Without a foot the rows may use the space down to 590.
    const float footTop = kRowsBottom - kFootStep * static_cast<float>(footLines);
    const float rowsBottom = footLines == 0 ? kRowsBottom : footTop - kFootGap;
    const float gapHeight = gap ? gap->bottom - gap->top : 0.f;
    const float room = rowsBottom - kRowsTop - gapHeight;
    // Few rows stop at the widest step instead of spreading out: five rows without a foot or gap
    // would get 434 / 5 = 86.8 each and are held to 44. std::clamp needs its lower bound no
    // greater than its upper, so a tile must not be taller than kMostRowStep.
    const float step = rowCount == 0 ? kMostRowStep
                                     : std::clamp(room / static_cast<float>(rowCount), kTile,
                                                  kMostRowStep);
    LegendLayout layout{kRowsTop, step, 0, footTop, {}};
    float top = kRowsTop;
    for (std::size_t row = 0; row < rowCount; ++row) {
        // A row whose picture would overlap the gap moves to the gap's bottom, and later rows step
        // on from there. With a gap from 200 to 240 and a step of 44, the row due at 200 goes to
        // 240. Merely touching an edge of the gap is no overlap.
        if (gap && top < gap->bottom && top + kTile > gap->top) top = gap->bottom;
        // A row needs a picture's height below its top.
        if (top + kTile > rowsBottom) break;
        layout.rowTops.push_back(top);
        top += step;
    }
    // Never more than `rowCount`, which lets build() index its rows by it.
    layout.rowsShown = layout.rowTops.size();
    return layout;
}

void LegendPanel::build(const sf::Font& font, const std::string& title,
                        const std::vector<LegendRow>& rows,
                        const std::vector<std::string>& footLines, const std::string& sheetPath,
                        std::optional<LegendGap> gap) {
    backdrop.setPosition(kPanelPlace.vector());
    backdrop.setSize(kPanelSize.vector());
    backdrop.setFillColor(kPanelFill.color());
    backdrop.setOutlineColor(kPanelEdge.color());
    backdrop.setOutlineThickness(kPanelEdgeWidth);

    const bool haveSheet = sheet.loadFromFile(sheetPath);
    // At least one column, even for a sheet narrower than a tile, keeps the divisor in
    // addPicture() from being zero.
    const unsigned sheetColumns = std::max(1u, sheet.getSize().x / static_cast<unsigned>(kTileSize));
    pictures.clear();
    pictures.setPrimitiveType(sf::Quads);
    blocks.clear();

    texts.clear();
    texts.emplace_back(fromWindows1252(title), font, kTitleSize);
    texts.back().setPosition(kTitlePlace.vector());

    const LegendLayout layout = layOutLegend(rows.size(), footLines.size(), gap);
    for (std::size_t i = 0; i < layout.rowsShown; ++i) {
        const LegendRow& row = rows[i];
        const float top = layout.rowTops[i];
        addRowPicture(row, font, top, haveSheet ? sheetColumns : 0);
        // One line break or several, the text counts as two lines of 18, so 36 high, when it is
        // centred beside the picture.
        const bool twoLines = row.text.find('\n') != std::string::npos;
        const unsigned size = twoLines ? kTwoLineTextSize : kTextSize;
        texts.emplace_back(fromWindows1252(row.text), font, size);
        const float textHeight = static_cast<float>(twoLines ? 2 * size : size);
        texts.back().setPosition(kTextX, top + (kTile - textHeight) / 2.f - kTextRaise);
    }
    float footTop = layout.footTop;
    for (const std::string& line : footLines) {
        texts.emplace_back(fromWindows1252(line), font, kFootSize);
        texts.back().setFillColor(kFootColour.color());
        texts.back().setPosition(kFootX, footTop);
        footTop += kFootStep;
    }
}

// No sheet (zero columns) leaves the tile pictures blank; the block and a sign need none.
void LegendPanel::addRowPicture(const LegendRow& row, const sf::Font& font, float top,
                                unsigned sheetColumns) {
    // The block is a plain rectangle in SFML's default white, one unit short of a tile each way.
    if (row.pictureCode == kLegendBlock) {
        sf::RectangleShape block({kTile - 1.f, kTile - 1.f});
        block.setPosition(kPictureX, top);
        blocks.push_back(block);
    } else if (row.pictureCode == kLegendSign) {
        texts.emplace_back(fromWindows1252(row.sign), font, kSignSize);
        texts.back().setPosition(kPictureX - 2.f, top + (kTile - kSignSize) / 2.f - kTextRaise);
    } else if (sheetColumns > 0) {
        addPicture(pictures, row.pictureCode, sheetColumns, top);
    }
}

// The backdrop goes first because everything else lies on it. The sheet is set just for the quads,
// whose texture coordinates refer to it.
void LegendPanel::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    target.draw(backdrop, states);
    for (const sf::RectangleShape& block : blocks) target.draw(block, states);
    states.texture = &sheet;
    target.draw(pictures, states);
    states.texture = nullptr;
    for (const sf::Text& text : texts) target.draw(text, states);
}

} // namespace velmora
