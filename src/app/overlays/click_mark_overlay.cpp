/*
 * Draws a cross on the cell click_walk reports as marked, for as long as it reports one. The two
 * arms are shaped in build(); addLayers() only moves them to the cell and hands them on.
 */
#include "app/overlays/click_mark_overlay.h"

#include "app/overlays/legend.h"
#include "app/screens/click_walk.h"
#include "core/board.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include <array>

namespace velmora {
namespace {

constexpr float kTile = static_cast<float>(kTileSize);
constexpr float kArmLength = 26.f;
constexpr float kArmWidth = 4.f;

class ClickMarkOverlay final : public ScreenPart {
public:
    // White in a dark outline: it reads on every tile of both colour sets.
    void build(const Scene&) override {
        // The arms turn to 45 and 135 degrees about their own middle, the origin set below, which
        // makes the cross and lets one position place both.
        float angle = 45.f;
        for (sf::RectangleShape& arm : arms_) {
            arm.setSize({kArmLength, kArmWidth});
            arm.setOrigin(kArmLength / 2.f, kArmWidth / 2.f);
            arm.setRotation(angle);
            arm.setFillColor(sf::Color::White);
            arm.setOutlineColor(sf::Color(0, 0, 0, 200));
            arm.setOutlineThickness(1.5f);
            angle += 90.f;
        }
    }

    bool shownOver(const ScreenPart& shown) const override {
        // Tests that there is a cell, not its number, so cell 0 counts.
        return shown.shownWhen(Screen::Play) && !legendShown() && click_walk::markedCell(click_walk::Clock::now());
    }

    void addLayers(SceneDrawables&, const FrameInfo&, LayerSink& sink) override {
        const std::optional<int> cell = click_walk::markedCell(click_walk::Clock::now());
        // The clock is read again here, so the mark may have ended since shownOver() was asked.
        if (!cell) return;
        // The middle of the cell: column 2, row 0 gives 2.5 and 0.5 tiles.
        const sf::Vector2f middle{(static_cast<float>(columnOf(*cell)) + 0.5f) * kTile,
                                  (static_cast<float>(rowOf(*cell)) + 0.5f) * kTile};
        for (sf::RectangleShape& arm : arms_) {
            arm.setPosition(middle);
            sink.add(arm);
        }
    }

private:
    std::array<sf::RectangleShape, 2> arms_;
};

} // namespace

ScreenPart& clickMarkOverlay() {
    static ClickMarkOverlay overlay;
    return overlay;
}

} // namespace velmora
