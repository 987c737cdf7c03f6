#include "render/panels/records_panel.h"

#include "files/windows1252.h"
#include "render/board/scene_data.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <cmath>
#include <numbers>

namespace velmora {
namespace {

// An opaque page over the whole scene (list_page.h): nothing under it shows, so the frame
// draws nothing under it (RecordsOverview::hidesEverythingUnder).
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
constexpr float kFootTop = 570.f;
constexpr unsigned kFootSize = 20;
// Lifts a row's letters to the middle of its height.
constexpr float kTextRaise = 4.f;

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
    page.clear();
    const auto add = [&](const std::string& bytes, unsigned size, float x, float top, float align,
                         Rgba colour) { page.addText(font, bytes, size, x, top, align, colour); };
    add(contents.title, kTitleSize, kCentreX, kTitleTop, 0.5f, kWhite);
    add(contents.headings[0], kHeadingSize, kNameLeft, kHeadingsTop, 0.f, kHeadingColour);
    add(contents.headings[1], kHeadingSize, kRecordRight, kHeadingsTop, 1.f, kHeadingColour);
    add(contents.headings[2], kHeadingSize, kParRight, kHeadingsTop, 1.f, kHeadingColour);

    for (std::size_t i = 0; i < contents.rows.size() && i < kRecordsRowsPerPage; ++i) {
        const RecordsPanelRow& row = contents.rows[i];
        const float top = recordsRowTop(i);
        const float textTop = top + (kRecordsRowHeight - static_cast<float>(kRowSize)) / 2.f - kTextRaise;
        if (row.picked) page.pickRow(top, kRecordsRowHeight);
        const Rgba colour = row.picked ? kPickedText : kWhite;
        add(row.number, kRowSize, kNumberRight, textTop, 1.f, colour);
        add(row.name, kRowSize, kNameLeft, textTop, 0.f, colour);
        add(row.record, kRowSize, kRecordRight, textTop, 1.f, colour);
        add(row.par, kRowSize, kParRight, textTop, 1.f, colour);
        if (row.star) page.addShape(recordStar({kStarX, top + (kRecordsRowHeight - 4.f) / 2.f}));
    }
    add(contents.foot, kFootSize, kCentreX, kFootTop, 0.5f, kHeadingColour);
    page.finish();
}

void RecordsPanel::draw(sf::RenderTarget& target, sf::RenderStates states) const { target.draw(page, states); }

} // namespace velmora
