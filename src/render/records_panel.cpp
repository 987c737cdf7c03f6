#include "render/records_panel.h"

#include "core/windows1252.h"
#include "render/scene_data.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <cmath>
#include <numbers>

namespace velmora {
namespace {

// The whole scene, opaque: nothing under it shows, so the frame draws nothing under it
// (RecordsOverview::hidesEverythingUnder), and the page costs less than the board would.
// The rows keep inside a frame drawn at (30, 20), 900 x 600.
constexpr Point kPanelPlace{0.f, 0.f};
constexpr Point kPanelSize{960.f, 640.f};
constexpr Point kFramePlace{30.f, 20.f};
constexpr Point kFrameSize{900.f, 600.f};
// Drawn without blending: the software renderer then never reads the frame back.
constexpr Rgba kPanelFill{10, 10, 20};
constexpr Rgba kFrameEdge{170, 170, 180};
constexpr float kFrameEdgeWidth = 2.f;

constexpr float kCentreX = 480.f;
constexpr float kTitleTop = 30.f;
constexpr unsigned kTitleSize = 36;
constexpr float kHeadingsTop = 90.f;
constexpr unsigned kHeadingSize = 20;
constexpr Rgba kHeadingColour{190, 190, 210};
constexpr float kRowsTop = 126.f;
constexpr unsigned kRowSize = 26;
// Columns: the number's right edge, the name's left edge, the record's and par's right
// edges, the star's centre. The longest name (40 letters) ends near x 640.
constexpr float kNumberRight = 98.f;
constexpr float kNameLeft = 118.f;
constexpr float kRecordRight = 760.f;
constexpr float kParRight = 850.f;
constexpr float kStarX = 888.f;
constexpr float kStarRadius = 13.f;
constexpr Rgba kStarFill{255, 205, 40};
constexpr Rgba kPickedText{255, 214, 80};
constexpr Rgba kPickedBar{255, 255, 255, 36};
constexpr float kFootTop = 570.f;
constexpr unsigned kFootSize = 20;
// Lifts a row's letters to the middle of its height.
constexpr float kTextRaise = 4.f;

// Places `text` with its left edge (align 0), centre (0.5) or right edge (1) at x.
void place(sf::Text& text, float x, float top, float align) {
    const sf::FloatRect bounds = text.getLocalBounds();
    text.setOrigin(std::round(bounds.left + bounds.width * align), 0.f);
    text.setPosition(x, top);
}

} // namespace

// Five points, the inner corners at 0.42 of the outer radius.
sf::ConvexShape recordStar(sf::Vector2f centre) {
    constexpr std::size_t kCorners = 10;
    sf::ConvexShape star(kCorners);
    for (std::size_t i = 0; i < kCorners; ++i) {
        const float radius = i % 2 == 0 ? kStarRadius : kStarRadius * 0.42f;
        const float angle = -std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * static_cast<float>(i) / 5;
        star.setPoint(i, {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    star.setFillColor(kStarFill.color());
    return star;
}

float recordsRowTop(std::size_t index) { return kRowsTop + kRecordsRowHeight * static_cast<float>(index); }

void RecordsPanel::build(const sf::Font& font, const RecordsPanelContents& contents) {
    backdrop.setPosition(kPanelPlace.vector());
    backdrop.setSize(kPanelSize.vector());
    backdrop.setFillColor(kPanelFill.color());
    // The frame: four thin bars (a shape's outline would draw its inside too).
    edges.clear();
    edges.setPrimitiveType(sf::Triangles);
    const float w = kFrameEdgeWidth;
    const sf::FloatRect bars[] = {
        {kFramePlace.x - w, kFramePlace.y - w, kFrameSize.x + 2 * w, w},
        {kFramePlace.x - w, kFramePlace.y + kFrameSize.y, kFrameSize.x + 2 * w, w},
        {kFramePlace.x - w, kFramePlace.y, w, kFrameSize.y},
        {kFramePlace.x + kFrameSize.x, kFramePlace.y, w, kFrameSize.y},
    };
    for (const sf::FloatRect& bar : bars) {
        const sf::Vector2f a{bar.left, bar.top}, b{bar.left + bar.width, bar.top},
            c{bar.left, bar.top + bar.height}, d{bar.left + bar.width, bar.top + bar.height};
        for (const sf::Vector2f& corner : {a, b, c, c, b, d})
            edges.append(sf::Vertex(corner, kFrameEdge.color()));
    }
    texts.clear();
    stars.clear();
    pickedShown = false;

    const auto add = [&](const std::string& bytes, unsigned size, float x, float top, float align,
                         Rgba colour) {
        texts.emplace_back(fromWindows1252(bytes), font, size);
        texts.back().setFillColor(colour.color());
        place(texts.back(), x, top, align);
    };
    add(contents.title, kTitleSize, kCentreX, kTitleTop, 0.5f, kWhite);
    add(contents.headings[0], kHeadingSize, kNameLeft, kHeadingsTop, 0.f, kHeadingColour);
    add(contents.headings[1], kHeadingSize, kRecordRight, kHeadingsTop, 1.f, kHeadingColour);
    add(contents.headings[2], kHeadingSize, kParRight, kHeadingsTop, 1.f, kHeadingColour);

    for (std::size_t i = 0; i < contents.rows.size() && i < kRecordsRowsPerPage; ++i) {
        const RecordsPanelRow& row = contents.rows[i];
        const float top = recordsRowTop(i);
        const float textTop = top + (kRecordsRowHeight - static_cast<float>(kRowSize)) / 2.f - kTextRaise;
        if (row.picked) {
            pickedBar.setPosition(kFramePlace.x + 10.f, top);
            pickedBar.setSize({kFrameSize.x - 20.f, kRecordsRowHeight - 4.f});
            pickedBar.setFillColor(kPickedBar.color());
            pickedShown = true;
        }
        const Rgba colour = row.picked ? kPickedText : kWhite;
        add(row.number, kRowSize, kNumberRight, textTop, 1.f, colour);
        add(row.name, kRowSize, kNameLeft, textTop, 0.f, colour);
        add(row.record, kRowSize, kRecordRight, textTop, 1.f, colour);
        add(row.par, kRowSize, kParRight, textTop, 1.f, colour);
        if (row.star) stars.push_back(recordStar({kStarX, top + (kRecordsRowHeight - 4.f) / 2.f}));
    }
    add(contents.foot, kFootSize, kCentreX, kFootTop, 0.5f, kHeadingColour);
    letters.clear();
    for (const sf::Text& text : texts) letters.add(text);
}

void RecordsPanel::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    sf::RenderStates opaque = states;
    opaque.blendMode = sf::BlendNone;
    target.draw(backdrop, opaque);
    target.draw(edges, opaque);
    if (pickedShown) target.draw(pickedBar, states);
    target.draw(letters, states);
    for (const sf::ConvexShape& star : stars) target.draw(star, states);
}

} // namespace velmora
