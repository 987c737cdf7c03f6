/*
 * Lays out a scene-filling list of levels with names, records, pars, problems and marks, and finds
 * the row under a point. build does all the measuring and placing and keeps the results; draw only
 * paints them, so changed contents show after the next build. customRowAt uses the same row
 * constants as build, which keeps hits and picture in step.
 */
#include "render/custom_levels_panel.h"

#include "core/windows1252.h"
#include "render/records_panel.h"
#include "render/scene_data.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <cmath>

namespace velmora {
namespace {

// The whole scene, opaque, drawn without blending: the board under it never shows. The
// lines keep inside a frame at (30, 20), 900 x 600, as on the records overview.
constexpr Point kPanelSize{960.f, 640.f};
const sf::FloatRect kFrame{30.f, 20.f, 900.f, 600.f};
constexpr Rgba kPanelFill{10, 10, 20};
constexpr Rgba kFrameEdge{170, 170, 180};
constexpr float kEdgeWidth = 2.f;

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
// Alpha 36 of 255 lets about 86% of the backdrop through, so this bar has to be drawn with
// blending.
constexpr Rgba kPickedBar{255, 255, 255, 36};
constexpr Rgba kProblemText{255, 150, 90};
constexpr Rgba kTickFill{90, 220, 110};
constexpr Rgba kScrollFill{190, 190, 210};

float rowTop(std::size_t index) { return kRowsTop + kRowHeight * static_cast<float>(index); }

// An `align` of 0 puts the text's left edge at x, 0.5 its centre and 1 its right edge. The origin
// is rounded to a whole unit to keep glyphs off fractional positions, which would blur them.
void place(sf::Text& text, float x, float top, float align) {
    const sf::FloatRect bounds = text.getLocalBounds();
    text.setOrigin(std::round(bounds.left + bounds.width * align), 0.f);
    text.setPosition(x, top);
}

// Shortens the text with "..." until it is no wider than `width`.
void fitTo(sf::Text& text, float width) {
    if (text.getLocalBounds().width <= width) return;
    // The dots are never part of s, so each turn removes one real character: "Harbour" becomes
    // "Harbou...", then "Harbo...". If even the dots alone are too wide, they stay as the text.
    sf::String s = text.getString();
    while (!s.isEmpty()) {
        s.erase(s.getSize() - 1);
        text.setString(s + "...");
        if (text.getLocalBounds().width <= width) return;
    }
}

// A thick stroke from a to b, as a quad.
sf::ConvexShape stroke(sf::Vector2f a, sf::Vector2f b, float width, sf::Color colour) {
    // The two points must differ, since the direction is divided by its length. From (0, 0) to
    // (10, 0) at width 4, side is (0, 2), giving a quad from y = -2 to y = 2.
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
    // y grows downwards, so a negative tip points up: the base then lies at y + 5 and the point at
    // y - 5.
    const float tip = up ? -10.f : 10.f;
    triangle.setPoint(0, {centreX - 10.f, y - tip / 2.f});
    triangle.setPoint(1, {centreX + 10.f, y - tip / 2.f});
    triangle.setPoint(2, {centreX, y + tip / 2.f});
    triangle.setFillColor(kScrollFill.color());
    return triangle;
}

void appendBar(sf::VertexArray& vertices, const sf::FloatRect& bar, sf::Color colour) {
    const sf::Vector2f a{bar.left, bar.top}, b{bar.left + bar.width, bar.top},
        c{bar.left, bar.top + bar.height}, d{bar.left + bar.width, bar.top + bar.height};
    // Two triangles sharing the edge b to c, matching the Triangles type that build gives the
    // array.
    for (const sf::Vector2f& corner : {a, b, c, c, b, d}) vertices.append(sf::Vertex(corner, colour));
}

} // namespace

// Gives the row's place on the screen, not in a scrolled list, or -1 outside the rows. A place
// below the last filled row still counts, so the caller must compare the result with the number of
// rows. With rows from 116 and 38 high, y = 153 is row 0 and y = 154 is row 1.
int customRowAt(float x, float y) {
    if (x < kFrame.left || x >= kFrame.left + kFrame.width || y < kRowsTop) return -1;
    const auto row = static_cast<int>((y - kRowsTop) / kRowHeight);
    return row < static_cast<int>(kCustomRowsShown) ? row : -1;
}

void CustomLevelsPanel::build(const sf::Font& font, const CustomLevelsContents& contents) {
    backdrop.setPosition(0.f, 0.f);
    backdrop.setSize(kPanelSize.vector());
    backdrop.setFillColor(kPanelFill.color());
    edges.clear();
    edges.setPrimitiveType(sf::Triangles);
    const float w = kEdgeWidth;
    const sf::FloatRect& f = kFrame;
    // The bars lie just outside kFrame, and the top and bottom ones run `w` further at both ends
    // to fill the corners.
    for (const sf::FloatRect& bar : {sf::FloatRect{f.left - w, f.top - w, f.width + 2 * w, w},
                                     sf::FloatRect{f.left - w, f.top + f.height, f.width + 2 * w, w},
                                     sf::FloatRect{f.left - w, f.top, w, f.height},
                                     sf::FloatRect{f.left + f.width, f.top, w, f.height}})
        appendBar(edges, bar, kFrameEdge.color());
    texts.clear();
    marks.clear();
    // Otherwise the bar of an earlier build would stay when no row is picked now.
    pickedShown = false;

    // Fitting comes before placing, because place measures the final string to centre or
    // right-align it.
    const auto add = [&](const std::string& bytes, unsigned size, float x, float top, float align, Rgba colour,
                         float width = kFrame.width - 2 * kColumnGap) {
        texts.emplace_back(fromWindows1252(bytes), font, size);
        texts.back().setFillColor(colour.color());
        fitTo(texts.back(), width);
        place(texts.back(), x, top, align);
    };
    add(contents.title, kTitleSize, kCentreX, kTitleTop, 0.5f, kWhite);

    if (contents.rows.empty()) {
        for (std::size_t i = 0; i < contents.emptyLines.size(); ++i)
            add(contents.emptyLines[i], i == 0 ? kRowSize : kSmallSize, kCentreX,
                kEmptyTop + kEmptyStep * static_cast<float>(i), 0.5f, i == 0 ? kWhite : kQuiet);
    } else {
        add(contents.headings[0], kSmallSize, kNameLeft, kHeadingsTop, 0.f, kQuiet);
        add(contents.headings[1], kSmallSize, kRecordRight, kHeadingsTop, 1.f, kQuiet);
        add(contents.headings[2], kSmallSize, kParRight, kHeadingsTop, 1.f, kQuiet);
    }

    // Rows beyond kCustomRowsShown are ignored; moreAbove and moreBelow alone decide whether the
    // scroll marks appear.
    for (std::size_t i = 0; i < contents.rows.size() && i < kCustomRowsShown; ++i) {
        const CustomLevelsRow& row = contents.rows[i];
        const float top = rowTop(i);
        // Centres the character size in the row, then lifts it: row 0 gives 116 + 6 - 4 = 118.
        const float textTop = top + (kRowHeight - static_cast<float>(kRowSize)) / 2.f - kTextRaise;
        if (row.picked) {
            pickedBar.setPosition(kFrame.left + 10.f, top);
            pickedBar.setSize({kFrame.width - 20.f, kRowHeight - 4.f});
            pickedBar.setFillColor(kPickedBar.color());
            pickedShown = true;
        }
        const Rgba colour = row.picked ? kPickedText : (row.pack ? kPackText : kWhite);
        const float nameLeft = kNameLeft + (row.inPack ? kInPackIndent : 0.f);
        // A name stops at 640, leaving 80 units for the right-aligned record, or at 424 when a
        // problem takes the columns. An indented name with a problem thus has 424 - 112 = 312
        // units.
        const float nameEnd = row.problem.empty() ? kRecordRight - 80.f : kProblemLeft - kColumnGap;
        add(row.name, kRowSize, nameLeft, textTop, 0.f, colour, nameEnd - nameLeft);
        if (!row.problem.empty()) {
            add(row.problem, kSmallSize, kProblemLeft, textTop + 2.f, 0.f, kProblemText, kParRight - kProblemLeft);
        } else {
            add(row.record, kRowSize, kRecordRight, textTop, 1.f, colour);
            add(row.par, kRowSize, kParRight, textTop, 1.f, colour, kParRight - kRecordRight - kColumnGap);
        }
        // Half of the picked bar's height, not of the full row, so the mark is centred on the bar:
        // y = 133 in row 0.
        const sf::Vector2f centre{kMarkX, top + (kRowHeight - 4.f) / 2.f};
        if (row.mark == CustomLevelsRow::Mark::InPar) {
            marks.push_back(recordStar(centre));
        } else if (row.mark == CustomLevelsRow::Mark::Solved) {
            marks.push_back(stroke(centre + sf::Vector2f{-8.f, 0.f}, centre + sf::Vector2f{-2.f, 7.f}, 4.f,
                                   kTickFill.color()));
            // The long stroke starts 1.5 units left of the short one's end, so the two overlap at
            // the tick's corner.
            marks.push_back(stroke(centre + sf::Vector2f{-3.5f, 7.f}, centre + sf::Vector2f{9.f, -8.f}, 4.f,
                                   kTickFill.color()));
        }
    }
    const float scrollX = kFrame.left + kFrame.width - 14.f;
    if (contents.moreAbove) marks.push_back(scrollMark(scrollX, kRowsTop - 10.f, true));
    if (contents.moreBelow) marks.push_back(scrollMark(scrollX, rowTop(kCustomRowsShown) + 4.f, false));

    add(contents.detail, kSmallSize, kCentreX, kDetailTop, 0.5f, kQuiet);
    add(contents.foot, kSmallSize, kCentreX, kFootTop, 0.5f, kQuiet);
    // draw paints the letters and not the texts, so a text added after this loop would not show.
    letters.clear();
    for (const sf::Text& text : texts) letters.add(text);
}

void CustomLevelsPanel::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    // Backdrop and edges have full alpha, so skipping the blend gives the same colours; the layers
    // above keep the caller's blend mode.
    sf::RenderStates opaque = states;
    opaque.blendMode = sf::BlendNone;
    target.draw(backdrop, opaque);
    target.draw(edges, opaque);
    if (pickedShown) target.draw(pickedBar, states);
    target.draw(letters, states);
    for (const sf::ConvexShape& mark : marks) target.draw(mark, states);
}

} // namespace velmora
