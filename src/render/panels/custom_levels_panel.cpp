/*
 * Builds a page listing custom levels and maps a point back to a row of it. build clears the page
 * and fills it from the contents it is given: the title, then either the lines for an empty list
 * or headings and rows, then scroll marks, the detail and the foot. draw only passes on what the
 * last build left, so changed contents show after another build. customRowAt and build share the
 * same row top and height, which keeps the pointer and the drawn rows in step.
 */
#include "render/panels/custom_levels_panel.h"

#include "files/windows1252.h"
#include "render/panels/records_panel.h"
#include "render/board/scene_data.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <cmath>

namespace velmora {
namespace {

// An opaque page over the whole scene (list_page.h), as the records overview's.
const sf::FloatRect& kFrame = kListFrame;

constexpr float kCentreX = 480.f;
constexpr float kTitleTop = 30.f;
constexpr unsigned kTitleSize = 36;
constexpr float kHeadingsTop = 86.f;
constexpr unsigned kSmallSize = 22;  // headings, problems, the detail and the foot
constexpr Rgba kQuiet{190, 190, 210};
constexpr float kRowsTop = 116.f;
constexpr float kRowHeight = 38.f;
constexpr unsigned kRowSize = 26;
constexpr float kTextRaise = 4.f;
constexpr float kDetailTop = 542.f;
constexpr float kFootTop = 576.f;
constexpr float kEmptyTop = 170.f;
constexpr float kEmptyStep = 44.f;

// Columns: the mark's centre, the name's left edge (a pack's level set in), the record's
// and the par's right edges; a problem starts where the record column would.
constexpr float kMarkX = 62.f;
constexpr float kNameLeft = 84.f;
constexpr float kInPackIndent = 28.f;
constexpr float kRecordRight = 720.f;
constexpr float kParRight = 900.f;
constexpr float kProblemLeft = 440.f;
constexpr float kColumnGap = 16.f;

constexpr Rgba kPackText{150, 200, 255};
constexpr Rgba kPickedText{255, 214, 80};
constexpr Rgba kProblemText{255, 150, 90};
constexpr Rgba kTickFill{90, 220, 110};
constexpr Rgba kScrollFill{190, 190, 210};

// Also used with kCustomRowsShown as index, which gives the bottom edge of the last row.
float rowTop(std::size_t index) { return kRowsTop + kRowHeight * static_cast<float>(index); }

// Shortens the text with "..." until it is no wider than `width`.
void fitTo(sf::Text& text, float width) {
    // Text that fits, empty text included, is left as it is. Otherwise `s` keeps the characters
    // without the dots, so each round drops one real character and appends the dots afresh:
    // "Harbour" becomes "Harbou...", then "Harbo...". If nothing else fits, the bare "..."
    // remains.
    if (text.getLocalBounds().width <= width) return;
    sf::String s = text.getString();
    while (!s.isEmpty()) {
        s.erase(s.getSize() - 1);
        text.setString(s + "...");
        if (text.getLocalBounds().width <= width) return;
    }
}

// A thick stroke from a to b, as a quad.
sf::ConvexShape stroke(sf::Vector2f a, sf::Vector2f b, float width, sf::Color colour) {
    // The ends must differ, since the length is divided by. `side` is half the width at a right
    // angle to the stroke: for one running 10 pixels to the right at width 4 it is (0, 2), which
    // makes the quad 4 pixels high.
    const sf::Vector2f along = b - a;
    const float length = std::hypot(along.x, along.y);
    const sf::Vector2f side{-along.y / length * width / 2.f, along.x / length * width / 2.f};
    sf::ConvexShape quad(4);
    quad.setPoint(0, a + side);
    quad.setPoint(1, b + side);
    quad.setPoint(2, b - side);
    quad.setPoint(3, a - side);
    quad.setFillColor(colour);
    return quad;
}

// A small triangle pointing up or down: more lines that way.
sf::ConvexShape scrollMark(float centreX, float y, bool up) {
    sf::ConvexShape triangle(3);
    // y grows downwards, so a negative tip points up: the tip lies at y - 5 and the base at y + 5.
    const float tip = up ? -10.f : 10.f;
    triangle.setPoint(0, {centreX - 10.f, y - tip / 2.f});
    triangle.setPoint(1, {centreX + 10.f, y - tip / 2.f});
    triangle.setPoint(2, {centreX, y + tip / 2.f});
    triangle.setFillColor(kScrollFill.color());
    return triangle;
}

} // namespace

int customRowAt(float x, float y) {
    // The test against kRowsTop has to come before the cast, which rounds towards zero: y 100
    // would give -16 / 38 and so row 0 instead of -1.
    if (x < kFrame.left || x >= kFrame.left + kFrame.width || y < kRowsTop) return -1;
    const auto row = static_cast<int>((y - kRowsTop) / kRowHeight);
    // Counts places on the page, not filled rows: with a short list, a place below its last entry
    // still gives an index, so the caller has to compare it with its own rows. As an example, y
    // 160 gives 44 / 38, row 1.
    return row < static_cast<int>(kCustomRowsShown) ? row : -1;
}

void CustomLevelsPanel::build(const sf::Font& font, const CustomLevelsContents& contents) {
    page.clear();
    // Shortening changes the width, so the text is placed a second time; otherwise centred and
    // right-aligned texts would keep the offset of their full wording.
    const auto add = [&](const std::string& bytes, unsigned size, float x, float top, float align, Rgba colour,
                         float width = kFrame.width - 2 * kColumnGap) {
        sf::Text& text = page.addText(font, bytes, size, x, top, align, colour);
        fitTo(text, width);
        placeText(text, x, top, align);
    };
    add(contents.title, kTitleSize, kCentreX, kTitleTop, 0.5f, kWhite);

    // With no rows the headings are left out and the first line stands out in a larger size and
    // white; lines follow at 170, 214, 258 and so on. The detail and the foot are still added
    // below.
    if (contents.rows.empty()) {
        for (std::size_t i = 0; i < contents.emptyLines.size(); ++i)
            add(contents.emptyLines[i], i == 0 ? kRowSize : kSmallSize, kCentreX,
                kEmptyTop + kEmptyStep * static_cast<float>(i), 0.5f, i == 0 ? kWhite : kQuiet);
    } else {
        add(contents.headings[0], kSmallSize, kNameLeft, kHeadingsTop, 0.f, kQuiet);
        add(contents.headings[1], kSmallSize, kRecordRight, kHeadingsTop, 1.f, kQuiet);
        add(contents.headings[2], kSmallSize, kParRight, kHeadingsTop, 1.f, kQuiet);
    }

    // Rows past kCustomRowsShown are dropped, so the caller hands over the rows already scrolled
    // to, with moreAbove and moreBelow telling what lies outside them.
    for (std::size_t i = 0; i < contents.rows.size() && i < kCustomRowsShown; ++i) {
        const CustomLevelsRow& row = contents.rows[i];
        const float top = rowTop(i);
        const float textTop = top + (kRowHeight - static_cast<float>(kRowSize)) / 2.f - kTextRaise;
        if (row.picked) page.pickRow(top, kRowHeight);
        // Being picked outranks being a pack in the choice of colour.
        const Rgba colour = row.picked ? kPickedText : (row.pack ? kPackText : kWhite);
        const float nameLeft = kNameLeft + (row.inPack ? kInPackIndent : 0.f);
        // The name ends at 640 to leave room for the record, or at 424 before a problem. A level
        // inside a pack starts at 112 instead of 84 and so has 28 pixels less.
        const float nameEnd = row.problem.empty() ? kRecordRight - 80.f : kProblemLeft - kColumnGap;
        add(row.name, kRowSize, nameLeft, textTop, 0.f, colour, nameEnd - nameLeft);
        // A problem takes the place of both record and par, and may run from 440 to the par
        // column's right edge.
        if (!row.problem.empty()) {
            add(row.problem, kSmallSize, kProblemLeft, textTop + 2.f, 0.f, kProblemText, kParRight - kProblemLeft);
        } else {
            add(row.record, kRowSize, kRecordRight, textTop, 1.f, colour);
            add(row.par, kRowSize, kParRight, textTop, 1.f, colour, kParRight - kRecordRight - kColumnGap);
        }
        const sf::Vector2f centre{kMarkX, top + (kRowHeight - 4.f) / 2.f};
        if (row.mark == CustomLevelsRow::Mark::InPar) {
            page.addShape(recordStar(centre));
        } else if (row.mark == CustomLevelsRow::Mark::Solved) {
            // The tick's short stroke goes down to the right, the long one up from there. They
            // overlap at the bottom, from -3.5 to -2, so that no gap shows at the corner.
            page.addShape(stroke(centre + sf::Vector2f{-8.f, 0.f}, centre + sf::Vector2f{-2.f, 7.f}, 4.f,
                                   kTickFill.color()));
            page.addShape(stroke(centre + sf::Vector2f{-3.5f, 7.f}, centre + sf::Vector2f{9.f, -8.f}, 4.f,
                                   kTickFill.color()));
        }
    }
    const float scrollX = kFrame.left + kFrame.width - 14.f;
    if (contents.moreAbove) page.addShape(scrollMark(scrollX, kRowsTop - 10.f, true));
    if (contents.moreBelow) page.addShape(scrollMark(scrollX, rowTop(kCustomRowsShown) + 4.f, false));

    add(contents.detail, kSmallSize, kCentreX, kDetailTop, 0.5f, kQuiet);
    add(contents.foot, kSmallSize, kCentreX, kFootTop, 0.5f, kQuiet);
    page.finish();
}

void CustomLevelsPanel::draw(sf::RenderTarget& target, sf::RenderStates states) const { target.draw(page, states); }

} // namespace velmora
