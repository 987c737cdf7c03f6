/*
 * Lays the options out on a ListPage and maps scene positions back to the rows and tabs. build()
 * and the two hit tests share the same constants and rowHeight(), which is what makes a click land
 * on the row that is drawn there; a change to the layout has to go through them. optionsRowAt()
 * keeps no state, so the caller must pass the row count of the page on show.
 */
#include "render/panels/options_panel.h"

#include "render/board/scene_data.h"

#include <SFML/Graphics/RenderTarget.hpp>

namespace velmora {
namespace {

// An opaque page over the whole scene (list_page.h). Letters stay large enough to read at
// the smallest window, where a scene unit is half a pixel.
constexpr float kCentreX = 480.f;
constexpr float kTitleTop = 30.f;
constexpr unsigned kTitleSize = 36;
constexpr float kTabsTop = 84.f;
constexpr unsigned kTabSize = 26;
constexpr std::array<float, 2> kTabCentres{330.f, 630.f};
constexpr float kTabHalfWidth = 140.f;
constexpr float kTabHeight = 36.f;
constexpr Rgba kDimText{150, 150, 170};
constexpr float kHeadingsTop = 128.f;
constexpr unsigned kHeadingSize = 20;
constexpr Rgba kHeadingColour{190, 190, 210};
constexpr float kRowsTop = 156.f;
constexpr float kRowsBottom = 566.f;
constexpr float kRowLeft = 50.f;
constexpr float kRowRight = 910.f;
// A short page keeps roomy rows; the controls' twelve share the same height.
constexpr float kRoomyRowHeight = 48.f;
constexpr unsigned kRoomyRowSize = 26;
constexpr unsigned kTightRowSize = 24;
constexpr float kLabelLeft = 70.f;
constexpr float kValueRight = 890.f;  // an extra's state
constexpr float kKeysLeft = 420.f;    // an action's keys, then its pad button
constexpr float kPadLeft = 720.f;
constexpr Rgba kPickedText{255, 214, 80};
constexpr Rgba kOnColour{120, 230, 120};
constexpr Rgba kWarning{255, 150, 90};
constexpr float kFootTop = 580.f;
constexpr unsigned kFootSize = 20;
constexpr float kTextRaise = 4.f;

// Up to eight rows get the full 48, since 410 / 8 is 51.25; nine drop to about 45.6 and twelve to
// about 34.2. An empty page counts as one row to avoid dividing by zero.
float rowHeight(std::size_t rowCount) {
    const float fitted = (kRowsBottom - kRowsTop) / static_cast<float>(rowCount == 0 ? 1 : rowCount);
    return fitted < kRoomyRowHeight ? fitted : kRoomyRowHeight;
}

} // namespace

std::optional<std::size_t> optionsRowAt(float x, float y, std::size_t rowCount) {
    // Turning away y above the rows also keeps a negative number out of the unsigned cast below.
    if (x < kRowLeft || x >= kRowRight || y < kRowsTop) return std::nullopt;
    // The cast drops the fraction: with twelve rows, y 230 gives 74 / 34.17 = 2.17, so row 2. On a
    // page of five, y 400 gives row 5, which is past the last and yields nothing.
    const auto row = static_cast<std::size_t>((y - kRowsTop) / rowHeight(rowCount));
    if (row >= rowCount) return std::nullopt;
    return row;
}

std::optional<std::size_t> optionsTabAt(float x, float y) {
    if (y < kTabsTop || y >= kTabsTop + kTabHeight) return std::nullopt;
    // The tabs cover x from 190 to 470 and from 490 to 770, right ends excluded; the 20 units
    // between them belong to neither.
    for (std::size_t tab = 0; tab < kTabCentres.size(); ++tab)
        if (x >= kTabCentres[tab] - kTabHalfWidth && x < kTabCentres[tab] + kTabHalfWidth) return tab;
    return std::nullopt;
}

void OptionsPanel::build(const sf::Font& font, const OptionsPanelContents& contents) {
    // Drops the previous contents, without which the new texts would pile up on the old.
    page.clear();
    const auto add = [&](const std::string& bytes, unsigned size, float x, float top, float align,
                         Rgba colour) { page.addText(font, bytes, size, x, top, align, colour); };
    add(contents.title, kTitleSize, kCentreX, kTitleTop, 0.5f, kWhite);
    for (std::size_t tab = 0; tab < contents.tabs.size(); ++tab)
        add(contents.tabs[tab], kTabSize, kTabCentres[tab], kTabsTop, 0.5f,
            tab == contents.tab ? kPickedText : kDimText);
    add(contents.headings[0], kHeadingSize, kLabelLeft, kHeadingsTop, 0.f, kHeadingColour);
    add(contents.headings[1], kHeadingSize, kKeysLeft, kHeadingsTop, 0.f, kHeadingColour);
    add(contents.headings[2], kHeadingSize, kPadLeft, kHeadingsTop, 0.f, kHeadingColour);

    // The second heading alone decides the form of every row: keys and pad button in columns, or a
    // single value at the right edge.
    const bool columns = !contents.headings[1].empty();
    const float height = rowHeight(contents.rows.size());
    const unsigned size = height < kRoomyRowHeight ? kTightRowSize : kRoomyRowSize;
    for (std::size_t i = 0; i < contents.rows.size(); ++i) {
        const OptionsPanelRow& row = contents.rows[i];
        const float top = kRowsTop + height * static_cast<float>(i);
        // Centres the character size in the row, then lifts it by 4: a roomy row's text starts (48
        // - 26) / 2 - 4 = 7 below its top.
        const float textTop = top + (height - static_cast<float>(size)) / 2.f - kTextRaise;
        if (row.picked) page.pickRow(top, height);
        const Rgba colour = row.picked ? kPickedText : kWhite;
        add(row.label, size, kLabelLeft, textTop, 0.f, colour);
        if (columns) {
            add(row.value, size, kKeysLeft, textTop, 0.f, colour);
            add(row.second, size, kPadLeft, textTop, 0.f, colour);
        } else {
            // The value's colour tells on from off, so it stays the same when the row is picked;
            // only the label changes.
            add(row.value, size, kValueRight, textTop, 1.f, row.on ? kOnColour : kDimText);
        }
    }
    add(contents.foot, kFootSize, kCentreX, kFootTop, 0.5f, contents.footWarns ? kWarning : kHeadingColour);
    // Has to follow the foot, the last text added, or the batch would lack it.
    page.finish();
}

void OptionsPanel::draw(sf::RenderTarget& target, sf::RenderStates states) const { target.draw(page, states); }

} // namespace velmora
