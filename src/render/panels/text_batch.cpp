#include "render/panels/text_batch.h"

#include <SFML/Graphics/RenderTarget.hpp>

namespace velmora {
namespace {

// As sf::Text (SFML 2.5) draws a glyph: its box widened by one pixel of the page's padding
// all round, so the smooth page's edges fade as they do there.
GlyphQuad glyphQuad(const sf::Transform& transform, sf::Vector2f pen, const sf::Glyph& glyph,
                    sf::Color colour) {
    constexpr float kPadding = 1.f;
    const float left = glyph.bounds.left - kPadding;
    const float top = glyph.bounds.top - kPadding;
    const float right = glyph.bounds.left + glyph.bounds.width + kPadding;
    const float bottom = glyph.bounds.top + glyph.bounds.height + kPadding;
    const float u1 = static_cast<float>(glyph.textureRect.left) - kPadding;
    const float v1 = static_cast<float>(glyph.textureRect.top) - kPadding;
    const float u2 = static_cast<float>(glyph.textureRect.left + glyph.textureRect.width) + kPadding;
    const float v2 = static_cast<float>(glyph.textureRect.top + glyph.textureRect.height) + kPadding;
    const auto corner = [&](float x, float y, float u, float v) {
        return sf::Vertex(transform.transformPoint(pen.x + x, pen.y + y), colour, {u, v});
    };
    return {corner(left, top, u1, v1),     corner(right, top, u2, v1),
            corner(left, bottom, u1, v2),  corner(left, bottom, u1, v2),
            corner(right, top, u2, v1),    corner(right, bottom, u2, v2)};
}

} // namespace

// The pen moves as in sf::Text's own layout: kerning before each character, a space's
// advance for a space, the line spacing for a line break, the glyph's advance otherwise;
// the baseline of the first line one character size below the text's top.
void forEachGlyph(const sf::Text& text, const sf::Transform& transform,
                  const std::function<void(const GlyphQuad&)>& use) {
    const sf::Font* font = text.getFont();
    if (font == nullptr) return;
    const unsigned size = text.getCharacterSize();
    const sf::String& string = text.getString();
    const float space = font->getGlyph(U' ', size, false).advance;
    const float lineSpacing = font->getLineSpacing(size) * text.getLineSpacing();
    sf::Vector2f pen{0.f, static_cast<float>(size)};
    sf::Uint32 previous = 0;
    for (std::size_t i = 0; i < string.getSize(); ++i) {
        const sf::Uint32 current = string[i];
        if (current == U'\r') continue;
        pen.x += font->getKerning(previous, current, size);
        previous = current;
        if (current == U' ') {
            pen.x += space;
        } else if (current == U'\t') {
            pen.x += space * 4;
        } else if (current == U'\n') {
            pen.y += lineSpacing;
            pen.x = 0.f;
        } else {
            const sf::Glyph& glyph = font->getGlyph(current, size, false);
            use(glyphQuad(transform, pen, glyph, text.getFillColor()));
            pen.x += glyph.advance;
        }
    }
}

void TextBatch::clear() {
    font_ = nullptr;
    runs_.clear();
}

void TextBatch::add(const sf::Text& text) {
    const sf::Font* font = text.getFont();
    if (font == nullptr || (font_ != nullptr && font != font_)) return;
    font_ = font;
    const unsigned size = text.getCharacterSize();
    Run* run = nullptr;
    for (Run& candidate : runs_)
        if (candidate.characterSize == size) run = &candidate;
    if (run == nullptr) run = &runs_.emplace_back(Run{size, sf::VertexArray(sf::Triangles)});
    forEachGlyph(text, text.getTransform(), [run](const GlyphQuad& quad) {
        for (const sf::Vertex& corner : quad) run->glyphs.append(corner);
    });
}

// The page of a size is looked up at each draw: a page that has grown since keeps its
// glyphs where they were, and the texture coordinates are in pixels.
void TextBatch::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    if (font_ == nullptr) return;
    for (const Run& run : runs_) {
        states.texture = &font_->getTexture(run.characterSize);
        target.draw(run.glyphs, states);
    }
}

} // namespace velmora
