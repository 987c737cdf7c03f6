/*
 * Gathers the parts of a full-scene page and draws them in a fixed order. A panel calls clear()
 * first, which also sets up the backdrop and frame, then adds texts, shapes and the picked bar in
 * whatever order suits it, and calls finish() last. Texts reach the screen only through the batch
 * that finish() fills.
 */
#include "render/panels/list_page.h"

#include "files/windows1252.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <cmath>

namespace velmora {
namespace {

// The whole scene, drawn without blending: the software renderer then never reads the
// frame back, and nothing under the page shows.
constexpr Point kPageSize{960.f, 640.f};
constexpr Rgba kPageFill{10, 10, 20};
constexpr Rgba kFrameEdge{170, 170, 180};
constexpr float kFrameEdgeWidth = 2.f;
constexpr Rgba kPickedBar{255, 255, 255, 36};

// Two triangles, a-b-c and c-b-d, share the diagonal from b to c.
void appendBar(sf::VertexArray& vertices, const sf::FloatRect& bar, sf::Color colour) {
    const sf::Vector2f a{bar.left, bar.top}, b{bar.left + bar.width, bar.top},
        c{bar.left, bar.top + bar.height}, d{bar.left + bar.width, bar.top + bar.height};
    for (const sf::Vector2f& corner : {a, b, c, c, b, d}) vertices.append(sf::Vertex(corner, colour));
}

} // namespace

void placeText(sf::Text& text, float x, float top, float align) {
    const sf::FloatRect bounds = text.getLocalBounds();
    text.setOrigin(std::round(bounds.left + bounds.width * align), 0.f);
    text.setPosition(x, top);
}

void ListPage::clear() {
    backdrop.setPosition(0.f, 0.f);
    backdrop.setSize(kPageSize.vector());
    backdrop.setFillColor(kPageFill.color());
    // The frame: four thin bars (a shape's outline would draw its inside too).
    edges.clear();
    edges.setPrimitiveType(sf::Triangles);
    const float w = kFrameEdgeWidth;
    const sf::FloatRect& f = kListFrame;
    // The top and bottom bars reach over the corners and the side bars fill the height between
    // them, so none overlap.
    for (const sf::FloatRect& bar : {sf::FloatRect{f.left - w, f.top - w, f.width + 2 * w, w},
                                     sf::FloatRect{f.left - w, f.top + f.height, f.width + 2 * w, w},
                                     sf::FloatRect{f.left - w, f.top, w, f.height},
                                     sf::FloatRect{f.left + f.width, f.top, w, f.height}})
        appendBar(edges, bar, kFrameEdge.color());
    texts.clear();
    shapes.clear();
    pickedShown = false;
}

// The reference lasts only until the next addText(), which may move the vector's contents.
sf::Text& ListPage::addText(const sf::Font& font, const std::string& bytes, unsigned size, float x, float top,
                            float align, Rgba colour) {
    sf::Text& text = texts.emplace_back(fromWindows1252(bytes), font, size);
    text.setFillColor(colour.color());
    placeText(text, x, top, align);
    return text;
}

// There is one bar, so a second call moves it. The 4 units off its height leave a space before the
// next row.
void ListPage::pickRow(float top, float height) {
    pickedBar.setPosition(kListFrame.left + 10.f, top);
    pickedBar.setSize({kListFrame.width - 20.f, height - 4.f});
    pickedBar.setFillColor(kPickedBar.color());
    pickedShown = true;
}

void ListPage::addShape(sf::ConvexShape shape) { shapes.push_back(std::move(shape)); }

void ListPage::finish() {
    letters.clear();
    for (const sf::Text& text : texts) letters.add(text);
}

// The picked bar is translucent and needs the caller's blending, so only the backdrop and frame go
// without it.
void ListPage::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    sf::RenderStates opaque = states;
    opaque.blendMode = sf::BlendNone;
    target.draw(backdrop, opaque);
    target.draw(edges, opaque);
    if (pickedShown) target.draw(pickedBar, states);
    target.draw(letters, states);
    for (const sf::ConvexShape& shape : shapes) target.draw(shape, states);
}

} // namespace velmora
