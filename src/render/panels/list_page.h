#pragma once
// An opaque page over the whole scene with a framed list on it, as the records overview and
// the custom levels show: the backdrop and the frame, texts placed by an edge or their
// centre, a bar behind the picked row, and small shapes (stars, ticks, scroll marks). The
// panels lay their contents out on it; it draws them in one batch of letters.
#include "render/board/scene_data.h"
#include "render/panels/text_batch.h"

#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <string>
#include <vector>

namespace velmora {

// The frame the rows keep inside (scene units).
inline const sf::FloatRect kListFrame{30.f, 20.f, 900.f, 600.f};

class ListPage : public sf::Drawable {
public:
    // Everything goes; the backdrop and the frame stay.
    void clear();
    // Windows-1252 `bytes` with its left edge (align 0), centre (0.5) or right edge (1) at x.
    sf::Text& addText(const sf::Font& font, const std::string& bytes, unsigned size, float x, float top,
                      float align, Rgba colour);
    // The bar behind the picked row, whose top is `top`.
    void pickRow(float top, float height);
    void addShape(sf::ConvexShape shape);
    // Call once every text is added: they go into the batch drawn.
    void finish();

private:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

    sf::RectangleShape backdrop;
    sf::VertexArray edges;
    sf::RectangleShape pickedBar;
    bool pickedShown = false;
    std::vector<sf::Text> texts;  // laid out here, drawn through the batch
    TextBatch letters;
    std::vector<sf::ConvexShape> shapes;
};

// Places `text` with its left edge (align 0), centre (0.5) or right edge (1) at x.
void placeText(sf::Text& text, float x, float top, float align);

} // namespace velmora
