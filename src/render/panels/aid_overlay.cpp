/*
 * Turns the state of the player's aids into a list of drawables, bottom to top. buildAidOverlay
 * has to run once first, as it sets the font, the colours and the arrow's point count that the
 * later steps rely on. After that composeAidOverlay decides what is shown, lets the helpers move
 * the shapes kept in the AidOverlay, and returns pointers to those shapes. The notice is laid out
 * again only when its wording changes; the arrow and the thinking mark are placed anew on each
 * call that shows them.
 */
#include "render/panels/aid_overlay.h"

#include "files/windows1252.h"
#include "render/board/scene_data.h"

namespace velmora {
namespace {

// The help line stands at (450, 616) in size 16; the notice sits on the row above it,
// its right edge with the help line's, and shrinks when a wording would not fit.
constexpr unsigned kNoticeSize = 18;
constexpr unsigned kNoticeSmallestSize = 14;
constexpr float kNoticeRight = 950.f;
constexpr float kNoticeBottom = 610.f;
constexpr float kNoticeLeftmost = 10.f;
constexpr float kBandPadding = 4.f;
constexpr Rgba kNoticeColour{255, 214, 64};
constexpr Rgba kBandColour{0, 0, 0, 190};

constexpr float kArrowLength = 22.f;
constexpr float kArrowWidth = 24.f;
constexpr Rgba kArrowColour{255, 214, 64};
constexpr float kArrowOutline = 2.f;

// The bubble's left half lies over the block's upper right corner, so it reads as the
// block's own and leaves most of the neighbouring cells in sight.
constexpr float kBubbleWidth = 28.f;
constexpr float kBubbleHeight = 14.f;
constexpr float kDotRadius = 3.f;
constexpr float kDotSpacing = 8.f;
constexpr Rgba kBubbleColour{0, 0, 0, 210};

// Remembers the notice in noticeShown at the end, which is what lets composeAidOverlay skip this
// work while the wording stays the same.
void layOutNotice(AidOverlay& overlay, const std::string& notice) {
    sf::Text& text = overlay.noticeText;
    text.setString(fromWindows1252(notice));
    // Tries sizes 18 down to 14 and stops at the first that fits the 940 pixels between the two
    // edges. If none does, the text stays at 14 and runs on past the left edge, since the right
    // edge is the fixed one.
    for (unsigned size = kNoticeSize; size >= kNoticeSmallestSize; --size) {
        text.setCharacterSize(size);
        if (text.getLocalBounds().width <= kNoticeRight - kNoticeLeftmost) break;
    }
    const sf::FloatRect bounds = text.getLocalBounds();
    // Glyphs don't start exactly at a text's position, so bounds.left and bounds.top are taken off
    // to make the visible box end at (950, 610). The band reaches 4 pixels further on each side,
    // to (954, 614).
    text.setPosition(kNoticeRight - bounds.width - bounds.left,
                     kNoticeBottom - bounds.height - bounds.top);
    overlay.noticeBand.setPosition(kNoticeRight - bounds.width - kBandPadding,
                                   kNoticeBottom - bounds.height - kBandPadding);
    overlay.noticeBand.setSize({bounds.width + 2 * kBandPadding, bounds.height + 2 * kBandPadding});
    overlay.noticeShown = notice;
}

// A triangle in the cell beside the block, its tip towards the far side of that cell.
void pointArrow(sf::ConvexShape& arrow, int blockCell, Direction d) {
    const float size = static_cast<float>(kTileSize);
    const int step = offsetOf(d);
    // The centre of the block's cell, moved by one whole cell towards the hint; a step of 1 or -1
    // changes the column, one of kColumns or -kColumns the row.
    const float centreX = (static_cast<float>(columnOf(blockCell)) + 0.5f) * size +
                          (step == 1 ? size : step == -1 ? -size : 0.f);
    const float centreY = (static_cast<float>(rowOf(blockCell)) + 0.5f) * size +
                          (step == kColumns ? size : step == -kColumns ? -size : 0.f);
    // Along and across the direction of the hint.
    const sf::Vector2f along = step == 1 ? sf::Vector2f{1.f, 0.f}
                               : step == -1 ? sf::Vector2f{-1.f, 0.f}
                               : step == kColumns ? sf::Vector2f{0.f, 1.f}
                                                  : sf::Vector2f{0.f, -1.f};
    // A quarter turn of along. For a hint to the right along is (1, 0) and across (0, 1), so the
    // tip lies 11 pixels right of the centre and the base corners 11 left of it, 12 above and
    // below.
    const sf::Vector2f across{-along.y, along.x};
    const sf::Vector2f centre{centreX, centreY};
    arrow.setPoint(0, centre + along * (kArrowLength / 2));
    arrow.setPoint(1, centre - along * (kArrowLength / 2) + across * (kArrowWidth / 2));
    arrow.setPoint(2, centre - along * (kArrowLength / 2) - across * (kArrowWidth / 2));
}

// Centres the bubble on the corner itself: its left edge is half a bubble (14) left of the cell's
// right edge, its top half a bubble (7) above the cell's top.
void placeThinkingMark(AidOverlay& overlay, int blockCell) {
    const float size = static_cast<float>(kTileSize);
    const float left = static_cast<float>(columnOf(blockCell) + 1) * size - kBubbleWidth / 2;
    const float top = static_cast<float>(rowOf(blockCell)) * size - kBubbleHeight / 2;
    overlay.thinkingBubble.setPosition(left, top);
    const float middleX = left + kBubbleWidth / 2;
    const float middleY = top + kBubbleHeight / 2;
    for (size_t dot = 0; dot < overlay.thinkingDots.size(); ++dot) {
        // Offsets of -8, 0 and 8 for the three dots. A circle's position is the corner of its
        // bounding box, hence the radius taken off below.
        const float offset = (static_cast<float>(dot) - 1.f) * kDotSpacing;
        overlay.thinkingDots[dot].setPosition(middleX + offset - kDotRadius, middleY - kDotRadius);
    }
}

} // namespace

void buildAidOverlay(AidOverlay& overlay, const sf::Font& font) {
    overlay.noticeText.setFont(font);
    overlay.noticeText.setCharacterSize(kNoticeSize);
    overlay.noticeText.setFillColor(kNoticeColour.color());
    overlay.noticeBand.setFillColor(kBandColour.color());
    overlay.hintArrow.setPointCount(3);
    overlay.hintArrow.setFillColor(kArrowColour.color());
    overlay.hintArrow.setOutlineColor(kBlack.color());
    overlay.hintArrow.setOutlineThickness(kArrowOutline);
    overlay.thinkingBubble.setSize({kBubbleWidth, kBubbleHeight});
    overlay.thinkingBubble.setFillColor(kBubbleColour.color());
    overlay.thinkingBubble.setOutlineColor(kArrowColour.color());
    overlay.thinkingBubble.setOutlineThickness(1.f);
    for (sf::CircleShape& dot : overlay.thinkingDots) {
        dot.setRadius(kDotRadius);
        dot.setFillColor(kArrowColour.color());
    }
}

// The pointers lead into `overlay`, so it must stay in place while the list is in use, and another
// call moves the shapes an earlier list points to.
std::vector<const sf::Drawable*> composeAidOverlay(AidOverlay& overlay,
                                                   const AidOverlayView& view) {
    std::vector<const sf::Drawable*> layers;
    if (!view.notice.empty()) {
        // noticeShown starts out empty and an empty notice never gets here, so the first notice is
        // always laid out. Hiding a notice leaves noticeShown alone, so the same one can return
        // without a new layout.
        if (view.notice != overlay.noticeShown) layOutNotice(overlay, view.notice);
        layers.push_back(&overlay.noticeBand);
        layers.push_back(&overlay.noticeText);
    }
    // A hint wins over the thinking mark: once there is an arrow to show, the dots are left out
    // even if `thinking` is still set.
    if (view.hint) {
        pointArrow(overlay.hintArrow, view.blockCell, *view.hint);
        layers.push_back(&overlay.hintArrow);
    } else if (view.thinking) {
        placeThinkingMark(overlay, view.blockCell);
        layers.push_back(&overlay.thinkingBubble);
        for (const sf::CircleShape& dot : overlay.thinkingDots) layers.push_back(&dot);
    }
    return layers;
}

} // namespace velmora
