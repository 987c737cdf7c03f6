#include "render/still_layers.h"

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace velmora {
namespace {

// The pictures' pixels carry their colour already multiplied by their alpha.
const sf::BlendMode kPremultiplied(sf::BlendMode::One, sf::BlendMode::OneMinusSrcAlpha);

bool sameView(const sf::View& a, const sf::View& b) {
    return a.getCenter() == b.getCenter() && a.getSize() == b.getSize() &&
           a.getRotation() == b.getRotation() && a.getViewport() == b.getViewport();
}

std::array<float, 16> matrixOf(const sf::Transform& transform) {
    std::array<float, 16> matrix{};
    std::memcpy(matrix.data(), transform.getMatrix(), sizeof(float) * matrix.size());
    return matrix;
}

// Pixels [first, end) whose centres (at i + 0.5) lie within [from, to), give or take a
// thirty-second of a pixel: the rasteriser's own rounding never reaches further.
std::pair<int, int> centresWithin(float from, float to, unsigned pixels) {
    constexpr float kMargin = 1.f / 32.f;
    const auto pixel = [&](float edge) {
        return std::clamp(static_cast<int>(std::ceil(edge - 0.5f)), 0, static_cast<int>(pixels));
    };
    const int first = pixel(from - kMargin);
    return {first, std::max(pixel(to + kMargin), first)};
}

// The pixels of `target` that something drawn over `bounds` (scene units) may touch.
sf::IntRect pixelsUnder(const sf::RenderTarget& target, sf::FloatRect bounds) {
    const sf::Vector2u size = target.getSize();
    const sf::View& view = target.getView();
    // Scene units to the view's -1..1, then to the pixels of its viewport (whole pixels, as
    // the target sets it), y growing downwards.
    const sf::FloatRect shown = view.getTransform().transformRect(bounds);
    const sf::FloatRect port(target.getViewport(view));
    const auto column = [&](float x) { return (x + 1.f) / 2.f * port.width + port.left; };
    const auto row = [&](float y) { return (1.f - y) / 2.f * port.height + port.top; };
    const auto [left, right] = centresWithin(column(shown.left), column(shown.left + shown.width), size.x);
    const auto [top, bottom] = centresWithin(row(shown.top + shown.height), row(shown.top), size.y);
    return {left, top, right - left, bottom - top};
}

sf::FloatRect boundsOf(const GlyphQuad& quad, const sf::Transform& transform) {
    sf::FloatRect local(quad[0].position, quad[5].position - quad[0].position);
    return transform.transformRect(local);
}

sf::IntRect unite(const sf::IntRect& a, const sf::IntRect& b) {
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    const int right = std::max(a.left + a.width, b.left + b.width);
    const int bottom = std::max(a.top + a.height, b.top + b.height);
    return {left, top, right - left, bottom - top};
}

// Target pixels `at`, shown from the pictures' texture at `from`.
void addRect(sf::VertexArray& triangles, const sf::IntRect& at, sf::Vector2i from) {
    const auto corner = [&](int x, int y) {
        triangles.append(sf::Vertex(
            {static_cast<float>(at.left + x), static_cast<float>(at.top + y)},
            {static_cast<float>(from.x + x), static_cast<float>(from.y + y)}));
    };
    corner(0, 0);
    corner(at.width, 0);
    corner(0, at.height);
    corner(0, at.height);
    corner(at.width, 0);
    corner(at.width, at.height);
}

} // namespace

void StillLayers::hold(Look look) {
    if (held_ == looks_.size()) looks_.emplace_back();
    looks_[held_++] = std::move(look);
}

void StillLayers::holdText(const sf::Text& text) {
    Look look;
    look.layer = &text;
    look.transform = matrixOf(text.getTransform());
    look.string = text.getString();
    look.font = text.getFont();
    look.characterSize = text.getCharacterSize();
    look.style = text.getStyle();
    look.letterSpacing = text.getLetterSpacing();
    look.lineSpacing = text.getLineSpacing();
    look.fill = text.getFillColor();
    look.outline = text.getOutlineColor();
    look.outlineThickness = text.getOutlineThickness();
    hold(std::move(look));
}

void StillLayers::holdBatch(std::span<const sf::Text* const> texts) {
    for (const sf::Text* text : texts) {
        holdText(*text);
        looks_[held_ - 1].drawn = Drawn::Batched;
    }
}

void StillLayers::holdShape(const sf::Shape& shape) {
    Look look;
    look.drawn = Drawn::Shape;
    look.layer = &shape;
    look.transform = matrixOf(shape.getTransform());
    look.texture = shape.getTexture();
    look.textureRect = shape.getTextureRect();
    look.fill = shape.getFillColor();
    look.outline = shape.getOutlineColor();
    look.outlineThickness = shape.getOutlineThickness();
    look.bounds = shape.getLocalBounds();
    hold(std::move(look));
}

std::vector<StillLayers::Piece> StillLayers::piecesOf(const sf::RenderTarget& target) const {
    std::vector<Piece> pieces;
    // A piece that falls outside the target draws nothing.
    const auto keep = [&](Piece piece) {
        if (piece.pixels.width > 0 && piece.pixels.height > 0) pieces.push_back(std::move(piece));
    };
    for (std::size_t i = 0; i < held_; ++i) {
        const Look& look = looks_[i];
        if (look.drawn == Drawn::Shape) {
            const auto& shape = static_cast<const sf::Shape&>(*look.layer);
            keep({i, {}, pixelsUnder(target, shape.getGlobalBounds())});
            continue;
        }
        const auto& text = static_cast<const sf::Text&>(*look.layer);
        // A text drawn as itself is placed by its transform when drawn; a batch places its
        // glyphs beforehand.
        const sf::Transform placed =
            look.drawn == Drawn::Batched ? text.getTransform() : sf::Transform::Identity;
        const sf::Transform drawnWith =
            look.drawn == Drawn::Batched ? sf::Transform::Identity : text.getTransform();
        forEachGlyph(text, placed, [&](const GlyphQuad& quad) {
            keep({i, quad, pixelsUnder(target, boundsOf(quad, drawnWith))});
        });
    }
    // Each piece goes to the first picture after those of every earlier piece it overlaps.
    for (std::size_t p = 0; p < pieces.size(); ++p)
        for (std::size_t q = 0; q < p; ++q)
            if (pieces[q].pixels.intersects(pieces[p].pixels))
                pieces[p].picture = std::max(pieces[p].picture, pieces[q].picture + 1);
    return pieces;
}

void StillLayers::drawPieces(sf::RenderTarget& target, const std::vector<Piece>& pieces,
                             std::size_t picture, bool all) const {
    sf::VertexArray glyphs(sf::Triangles);
    std::size_t look = held_;
    const auto drawGlyphs = [&] {
        if (look == held_ || glyphs.getVertexCount() == 0) return;
        const auto& text = static_cast<const sf::Text&>(*looks_[look].layer);
        sf::RenderStates states(&text.getFont()->getTexture(text.getCharacterSize()));
        if (looks_[look].drawn == Drawn::Alone) states.transform = text.getTransform();
        target.draw(glyphs, states);
        glyphs.clear();
    };
    for (const Piece& piece : pieces) {
        if (!all && piece.picture != picture) continue;
        if (piece.look != look) {
            drawGlyphs();
            look = piece.look;
        }
        if (looks_[look].drawn == Drawn::Shape) {
            target.draw(*looks_[look].layer);
            continue;
        }
        for (const sf::Vertex& corner : piece.quad) glyphs.append(corner);
    }
    drawGlyphs();
}

bool StillLayers::picturesShowHeld(const sf::RenderTarget& target) const {
    return made_ && held_ == shown_.size() &&
           std::equal(shown_.begin(), shown_.end(), looks_.begin()) &&
           target.getSize() == shownSize_ && sameView(target.getView(), shownView_);
}

bool StillLayers::makePictures(const sf::RenderTarget& target) {
    made_ = false;
    const sf::Vector2u size = target.getSize();
    if (!canvas_) canvas_.emplace();
    if (canvas_->getSize() != size && !canvas_->create(size.x, size.y)) return false;
    sf::RenderTexture& canvas = *canvas_;
    canvas.setView(target.getView());

    const std::vector<Piece> pieces = piecesOf(target);
    std::size_t count = 0;
    for (const Piece& piece : pieces) count = std::max(count, piece.picture + 1);
    // Each picture keeps only the rectangle around what it holds; they go one under another.
    std::vector<sf::Image> cuts(count);
    std::vector<std::vector<sf::IntRect>> covers(count);
    std::vector<sf::IntRect> frames(count);
    sf::Vector2u atlas;
    for (std::size_t picture = 0; picture < count; ++picture) {
        // The pieces of one picture overlap nowhere: each pixel is laid once.
        for (const Piece& piece : pieces)
            if (piece.picture == picture) covers[picture].push_back(piece.pixels);
        frames[picture] = covers[picture].front();
        for (const sf::IntRect& rect : covers[picture]) frames[picture] = unite(frames[picture], rect);

        canvas.clear(sf::Color::Transparent);
        drawPieces(canvas, pieces, picture, false);
        canvas.display();
        cuts[picture] = canvas.getTexture().copyToImage();
        atlas.x = std::max(atlas.x, static_cast<unsigned>(frames[picture].width));
        atlas.y += static_cast<unsigned>(frames[picture].height);
    }
    sf::Image all;
    all.create(std::max(atlas.x, 1u), std::max(atlas.y, 1u), sf::Color::Transparent);
    cover_.clear();
    unsigned y = 0;
    for (std::size_t picture = 0; picture < count; ++picture) {
        const sf::IntRect& frame = frames[picture];
        all.copy(cuts[picture], 0, y, frame);
        for (const sf::IntRect& rect : covers[picture])
            addRect(cover_, rect, {rect.left - frame.left, rect.top - frame.top + static_cast<int>(y)});
        y += static_cast<unsigned>(frame.height);
    }
    // Drawn from the render texture itself, a picture made the software renderer wait for
    // its threads once more in every frame; a plain texture costs what any other does.
    if (!pictures_) pictures_.emplace();
    if (!pictures_->loadFromImage(all)) return false;

    shown_.assign(looks_.begin(), looks_.begin() + static_cast<std::ptrdiff_t>(held_));
    shownSize_ = size;
    shownView_ = target.getView();
    made_ = true;
    return true;
}

void StillLayers::frameDrawn() {
    if (!shownThisFrame_ && pictures_) {
        made_ = false;
        shown_.clear();
        pictures_.reset();
    }
    shownThisFrame_ = false;
}

void StillLayers::show(sf::RenderTarget& target) {
    if (held_ == 0) return;
    shownThisFrame_ = true;
    if (!picturesShowHeld(target) && !makePictures(target)) {
        // No picture could be made: the layers are drawn as they are.
        drawPieces(target, piecesOf(target), 0, true);
        held_ = 0;
        return;
    }
    held_ = 0;
    // Picture pixels onto target pixels, one to one.
    const sf::View scene = target.getView();
    const sf::Vector2f size(target.getSize());
    target.setView(sf::View(sf::FloatRect(0.f, 0.f, size.x, size.y)));
    sf::RenderStates states(kPremultiplied);
    states.texture = &*pictures_;
    target.draw(cover_, states);
    target.setView(scene);
}

} // namespace velmora
