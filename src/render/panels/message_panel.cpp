/*
 * Stacks centred lines on a translucent backdrop and sizes the backdrop to them. build() places
 * the texts first, because the height comes from where the last line ends and the star's place
 * from the first line's bounds; it then refills the batch that draw() uses. Comparing two
 * MessageContents tells whether they would give the same lines and star.
 */
#include "render/panels/message_panel.h"

#include "files/windows1252.h"
#include "render/board/scene_data.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {
namespace {

constexpr Rgba kPanelFill{10, 10, 20, 235};
constexpr Rgba kPanelEdge{255, 255, 255, 160};
constexpr float kPanelEdgeWidth = 2.f;
constexpr Rgba kHighlight{255, 214, 80};
constexpr Rgba kStarFill{255, 200, 40};
constexpr float kPadding = 14.f;
constexpr float kLineGap = 8.f;
constexpr float kStarRadius = 14.f;
constexpr float kStarGap = 10.f;

// Five points, the inner corners at 0.45 of the outer radius.
void shapeStar(sf::ConvexShape& shape, sf::Vector2f centre) {
    constexpr std::size_t kCorners = 10;
    shape.setPointCount(kCorners);
    for (std::size_t i = 0; i < kCorners; ++i) {
        const float radius = i % 2 == 0 ? kStarRadius : kStarRadius * 0.45f;
        // Starts straight up, as y grows downwards, and turns 36 degrees a point. Even points lie
        // at radius 14, odd ones at 6.3.
        const float angle = -std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * static_cast<float>(i) / 5;
        shape.setPoint(i, {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    shape.setFillColor(kStarFill.color());
}

} // namespace

bool MessageContents::operator==(const MessageContents& other) const {
    // The line counts must match before the loop, which indexes both lists by the same i.
    if (star != other.star || lines.size() != other.lines.size()) return false;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].text != other.lines[i].text || lines[i].size != other.lines[i].size ||
            lines[i].highlight != other.lines[i].highlight)
            return false;
    return true;
}

void MessagePanel::build(const sf::Font& font, const MessageContents& contents, const sf::FloatRect& box) {
    backdrop.setPosition(box.left, box.top);
    backdrop.setFillColor(kPanelFill.color());
    backdrop.setOutlineColor(kPanelEdge.color());
    backdrop.setOutlineThickness(kPanelEdgeWidth);

    texts.clear();
    float top = box.top + kPadding;
    for (const MessageLine& line : contents.lines) {
        texts.emplace_back(fromWindows1252(line.text), font, line.size);
        sf::Text& text = texts.back();
        text.setFillColor((line.highlight ? kHighlight : kWhite).color());
        const float width = text.getLocalBounds().width;
        // Rounded so that the letters start on a whole unit.
        text.setPosition(std::round(box.left + (box.width - width) / 2), top);
        // Advances by the character size, not the measured height, so the spacing doesn't depend
        // on which letters a line has. Two lines of 24 end at 14 + 2 * 32 = 78 below the box's
        // top, and the backdrop is 78 - 8 + 14 = 84 high.
        top += static_cast<float>(line.size) + kLineGap;
    }
    // As tall as its lines, and never taller than the box allows.
    backdrop.setSize({box.width, std::min(box.height, top - kLineGap + kPadding - box.top)});
    // Without a line there is nothing to stand beside, and front() on an empty vector is
    // undefined.
    starShown = contents.star && !texts.empty();
    if (starShown) {
        // The star's centre sits 10 + 14 = 24 left of the first line, level with the middle of its
        // letters. The line itself stays centred as if there were no star.
        const sf::FloatRect first = texts.front().getGlobalBounds();
        shapeStar(star, {first.left - kStarGap - kStarRadius, first.top + first.height / 2});
    }
    letters.clear();
    for (const sf::Text& text : texts) letters.add(text);
}

void MessagePanel::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    target.draw(backdrop, states);
    if (starShown) target.draw(star, states);
    target.draw(letters, states);
}

} // namespace velmora
