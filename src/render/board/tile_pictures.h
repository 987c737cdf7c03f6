#pragma once
// Tile pictures placed anywhere and at any size (the editor's board, palette and help):
// picture n of a sheet of 32 x 32 tiles, as the tile map draws code n, in one draw call.
// Colour marks (frames, tints) are drawn with it, untextured, above the pictures.
#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <cstdint>

namespace velmora {

// The tile sheet of the colour set, decoded again when its file changed, or nullptr when it
// cannot be read. Made at the first call: a texture needs the window's drawing context, so
// a part that is only constructed (in a test without a display) never makes one.
const sf::Texture* currentTileSheet(bool alternativeColours);
// Whether that sheet is read and every pixel of it fully opaque: its pictures then hide
// whatever lies under them.
bool currentTileSheetOpaque(bool alternativeColours);

class TilePictures : public sf::Drawable {
public:
    // Everything goes; `sheet` is the texture the next pictures come from (it must outlive
    // the drawing; nullptr draws no pictures). The pictures of an `opaque` sheet are drawn
    // without blending: the software renderer then does not read back the pixels under them.
    void clear(const sf::Texture* sheet, bool opaque = false);
    void addPicture(int32_t code, const sf::FloatRect& place);
    // A plain rectangle of colour, over every picture.
    void addFill(const sf::FloatRect& place, sf::Color colour);
    // The edge of `place`, `width` wide, inside it.
    void addFrame(const sf::FloatRect& place, float width, sf::Color colour);

private:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

    const sf::Texture* sheet_ = nullptr;
    bool opaque_ = false;
    sf::VertexArray pictures_{sf::Quads};
    sf::VertexArray marks_{sf::Quads};
};

} // namespace velmora
