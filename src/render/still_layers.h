#pragma once
// Layers that look the same from one frame to the next (the menu's title, bar and entries),
// drawn once into a picture and then laid over each frame in one draw call, until one of
// them would draw otherwise or the target changed its size or view. Drawn anew every
// frame, they cost the software renderer three draw calls, a smoothed picture scaled down
// and some hundred glyphs: a quarter more than the bare loop's whole frame.
//
// The picture gives the very pixels that drawing the layers one by one gives. It holds
// colours multiplied by their alpha, laid over the frame with the matching blend; that is
// exact for a pixel that one glyph or shape touches, but where two overlap (neighbouring
// glyphs, an entry over the bar) blending them together first rounds otherwise than
// blending them one after the other onto the frame. So every glyph and shape goes to the
// first of several pictures on which it overlaps nothing drawn after it, and the pictures
// are laid over the frame in turn: each pixel still gets each of its glyphs and shapes, in
// their order, one blend at a time.
#include "render/panels/text_batch.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Shape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Transform.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/String.hpp>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace velmora {

class StillLayers {
public:
    // Adds layers, each drawn over those held before it, as the frame would draw them: a
    // text drawn as itself, texts of one size drawn as one TextBatch, or a shape.
    void holdText(const sf::Text& text);
    void holdBatch(std::span<const sf::Text* const> texts);
    void holdShape(const sf::Shape& shape);
    bool holding() const { return held_ != 0; }

    // Shows the held layers on `target` and lets them go; makes the pictures first when
    // any of them, or the target's size or view, changed since they were made.
    void show(sf::RenderTarget& target);
    // Once a frame is drawn: a frame that showed none lets the pictures go (some megabytes
    // in fullscreen), to be made again when still layers come back. The canvas stays: a
    // new one is a new graphics context, whose first pictures wait for the software
    // renderer to compile its shaders again (half a second under load).
    void frameDrawn();

private:
    enum class Drawn { Alone, Batched, Shape };
    // What a layer draws, as far as its properties tell: equal looks draw equal pixels.
    struct Look {
        Drawn drawn = Drawn::Alone;
        const sf::Drawable* layer = nullptr;
        std::array<float, 16> transform{};
        sf::String string;
        const sf::Font* font = nullptr;
        unsigned characterSize = 0;
        sf::Uint32 style = 0;
        float letterSpacing = 0.f;
        float lineSpacing = 0.f;
        sf::FloatRect bounds;
        const sf::Texture* texture = nullptr;
        sf::IntRect textureRect;
        sf::Color fill;
        sf::Color outline;
        float outlineThickness = 0.f;
        bool operator==(const Look&) const = default;
    };
    // One glyph, or a whole shape, of a held layer, with the picture it goes to.
    struct Piece {
        std::size_t look;        // index into the looks
        GlyphQuad quad;          // a glyph's corners, where its text draws them (not for a shape)
        sf::IntRect pixels;      // the target's pixels it may touch
        std::size_t picture = 0;
    };

    void hold(Look look);
    bool picturesShowHeld(const sf::RenderTarget& target) const;
    // False when the pictures could not be made.
    bool makePictures(const sf::RenderTarget& target);
    std::vector<Piece> piecesOf(const sf::RenderTarget& target) const;
    // Draws the pieces that go to `picture` (all of them when none is named) as the frame
    // draws their layers.
    void drawPieces(sf::RenderTarget& target, const std::vector<Piece>& pieces,
                    std::size_t picture, bool all) const;

    // Looks of this frame's run; the first `held_` are valid.
    std::vector<Look> looks_;
    std::size_t held_ = 0;
    // What the pictures show: the looks, the target's size and view when they were made.
    bool made_ = false;
    std::vector<Look> shown_;
    sf::Vector2u shownSize_;
    sf::View shownView_;
    bool shownThisFrame_ = false;
    // Where each picture is drawn (made at the first), and all of them copied out, one
    // under the other.
    std::optional<sf::RenderTexture> canvas_;
    std::optional<sf::Texture> pictures_;
    // Rectangles of the pictures laid over the target's pixels, picture after picture.
    sf::VertexArray cover_{sf::Triangles};
};

} // namespace velmora
