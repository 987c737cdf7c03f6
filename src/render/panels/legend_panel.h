#pragma once
// The legend over the board: a title, then one row per kind of tile with its picture from
// the tile sheet in use and a line that says what it does, and at its foot a few smaller
// lines on the keys, the mouse and the gamepad. Laid out once when it opens.
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// A row's picture: a tile of the sheet, or one of these.
inline constexpr int32_t kLegendBlock = -1;  // the block itself
inline constexpr int32_t kLegendSign = -2;   // `sign` written in place of a picture

struct LegendRow {
    int32_t pictureCode;  // the tile whose picture the row shows
    std::string text;     // Windows-1252 bytes; a line break makes two smaller lines
    std::string sign = {};
};

// A stretch of the panel's height the rows leave free: something drawn over the panel
// there (the countdown level's moves left) stays readable.
struct LegendGap {
    float top;
    float bottom;
};

// Where each row goes: rows share the panel's height above the foot's `footLines` lines,
// never closer than a picture, skipping `gap`; `rowsShown` of them fit, one top each.
struct LegendLayout {
    float firstRowTop;
    float rowStep;
    std::size_t rowsShown;
    float footTop;  // the first foot line's top
    std::vector<float> rowTops;
};
LegendLayout layOutLegend(std::size_t rowCount, std::size_t footLines = 0,
                          std::optional<LegendGap> gap = std::nullopt);

class LegendPanel : public sf::Drawable {
public:
    // Lays out the panel; the pictures come from the sheet at `sheetPath` (a sheet that
    // cannot be read leaves them blank). Rows beyond what the panel holds are left out.
    void build(const sf::Font& font, const std::string& title, const std::vector<LegendRow>& rows,
               const std::vector<std::string>& footLines, const std::string& sheetPath,
               std::optional<LegendGap> gap = std::nullopt);

private:
    void addRowPicture(const LegendRow& row, const sf::Font& font, float top, unsigned sheetColumns);
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

    sf::RectangleShape backdrop;
    std::vector<sf::RectangleShape> blocks;
    sf::Texture sheet;
    sf::VertexArray pictures;
    std::vector<sf::Text> texts;
};

} // namespace velmora
