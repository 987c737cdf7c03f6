#pragma once
// The legend over the board: a title, then one row per kind of tile with its picture from
// the tile sheet in use and a line that says what it does. Laid out once when it opens.
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

struct LegendRow {
    int32_t pictureCode;  // the tile whose picture the row shows
    std::string text;     // Windows-1252 bytes
};

// Where each row goes: rows share the panel's height, never closer than a picture.
struct LegendLayout {
    float firstRowTop;
    float rowStep;
};
LegendLayout layOutLegend(std::size_t rowCount);

class LegendPanel : public sf::Drawable {
public:
    // Lays out the panel; the pictures come from the sheet at `sheetPath` (a sheet that
    // cannot be read leaves them blank). Rows beyond what the panel holds are left out.
    void build(const sf::Font& font, const std::string& title, const std::vector<LegendRow>& rows,
               const std::string& sheetPath);

private:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

    sf::RectangleShape backdrop;
    sf::Texture sheet;
    sf::VertexArray pictures;
    std::vector<sf::Text> texts;
};

} // namespace velmora
