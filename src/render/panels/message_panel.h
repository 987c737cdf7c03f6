#pragma once
// A dark panel with centred lines of text, and a star before the first line when asked:
// what the how-to-play overlay, the win banner and the closing panel are drawn with.
// Laid out once when its contents change.
#include "render/panels/text_batch.h"

#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include <string>
#include <vector>

namespace velmora {

struct MessageLine {
    std::string text;  // Windows-1252 bytes
    unsigned size = 24;
    bool highlight = false;  // drawn in the aids' yellow instead of white
};

struct MessageContents {
    std::vector<MessageLine> lines;
    bool star = false;  // before the first line
    bool operator==(const MessageContents& other) const;
};

class MessagePanel : public sf::Drawable {
public:
    // Lays the lines out from the top of `box` (scene units), each centred across it; the
    // panel ends below the last line, within the box.
    void build(const sf::Font& font, const MessageContents& contents, const sf::FloatRect& box);

private:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

    sf::RectangleShape backdrop;
    std::vector<sf::Text> texts;  // laid out here, drawn through the batch
    TextBatch letters;
    sf::ConvexShape star;
    bool starShown = false;
};

} // namespace velmora
