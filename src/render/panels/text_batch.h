#pragma once
// Many laid-out texts drawn in a few draw calls: the glyphs of every text of one character
// size go into one vertex array over that size's page of the font, placed as sf::Text
// places them. Each draw call costs the software renderer more than the few glyphs it
// draws: a panel of some forty texts drawn text by text took a fifth of a frame's budget.
// For plain texts (regular style, no outline) that keep their strings while batched.
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <array>
#include <functional>
#include <vector>

namespace velmora {

// One glyph as sf::Text draws it: two triangles in the text's fill colour, with texture
// coordinates in pixels of the font's page for its size.
using GlyphQuad = std::array<sf::Vertex, 6>;

// Hands `use` each glyph of `text`, in the order sf::Text draws them, its corners placed by
// `transform` (the text's own, or none for corners in the text's local units).
void forEachGlyph(const sf::Text& text, const sf::Transform& transform,
                  const std::function<void(const GlyphQuad&)>& use);

class TextBatch : public sf::Drawable {
public:
    void clear();
    // The glyphs of `text` where it would draw them, in its fill colour. All texts share
    // one font.
    void add(const sf::Text& text);

private:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

    struct Run {
        unsigned characterSize;
        sf::VertexArray glyphs{sf::Triangles};
    };
    const sf::Font* font_ = nullptr;
    std::vector<Run> runs_;
};

} // namespace velmora
