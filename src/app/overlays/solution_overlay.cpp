/*
 * Draws a one-line status over play while the solution show has something to tell, and turns input
 * into a request to stop it. The show itself lives in aids: its view is asked for afresh at each
 * call, with the current time, and an empty view means nothing to draw. A view can be present
 * without running, as for the note that no win was found; the line then shows but input is let
 * through. Text and band are laid out again only when the wording changes.
 */
#include "app/overlays/solution_overlay.h"

#include "app/aids/solution_show.h"
#include "app/options/controls.h"
#include "app/overlays/overlay_wording.h"
#include "app/screens/acting_part.h"
#include "files/windows1252.h"
#include "player/settings.h"
#include "render/board/scene_data.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include <chrono>
#include <optional>
#include <string>

namespace velmora {
namespace {

// Centred on the board's first row under the level's name, where no tile of a level
// stands (rows 0 and 19 hold background only).
constexpr unsigned kLineSize = 20;
constexpr float kCentreX = 480.f;
constexpr float kLineMiddle = 52.f;
// Added on all four sides of the text, hence twice in the band's size.
constexpr float kBandPadding = 6.f;
constexpr Rgba kLineColour{255, 214, 64};
constexpr Rgba kBandColour{0, 0, 0, 200};

// While the solution plays, every input but the mute key stops it.
enum class SolutionAction { Stop };

class SolutionOverlay final : public ActingPart<SolutionAction> {
public:
    // Sets only what stays the same; positions and sizes depend on the wording and are left to
    // update.
    void build(const Scene& scene) override {
        text_.setFont(scene.gameFont);
        text_.setCharacterSize(kLineSize);
        text_.setFillColor(kLineColour.color());
        band_.setFillColor(kBandColour.color());
    }

    // Asks whether there is a view, not whether the show runs, so that the note without a solution
    // appears too.
    bool shownOver(const ScreenPart& shown) const override {
        return shown.shownWhen(Screen::Play) && aids::solutionShowView(std::chrono::steady_clock::now()).has_value();
    }

    std::optional<SolutionAction> actionFor(Input input, KeyboardLayout layout) const override {
        if (!running()) return std::nullopt;
        // The mute key is looked up through the player's current controls, so it stays exempt when
        // it is bound elsewhere.
        if (controlledAction(currentControls(), input, layout) == PlayAction::ToggleMute) return std::nullopt;
        return SolutionAction::Stop;
    }
    // The position is ignored: a click anywhere stops the show.
    std::optional<SolutionAction> actionAt(Input, sf::Vector2f, KeyboardLayout) const override {
        if (!running()) return std::nullopt;
        return SolutionAction::Stop;
    }
    void perform(SolutionAction, const KeyTargets&) override { aids::stopSolutionShow(); }

    void update(Scene&, const FrameInfo&, const ScreenPart&) override {
        const auto view = aids::solutionShowView(std::chrono::steady_clock::now());
        // Time may have run out since shownOver asked, so the view is tested again before it is
        // read.
        if (!view) return;
        const std::string line = solutionShowLine(settings.language, view->played, view->total, view->noWin);
        if (line == shown_) return;
        shown_ = line;
        // Given the raw bytes, SFML would decode them by the locale, and accented letters could
        // come out wrong.
        text_.setString(fromWindows1252(line));
        const sf::FloatRect bounds = text_.getLocalBounds();
        const float left = kCentreX - bounds.width / 2;
        const float top = kLineMiddle - bounds.height / 2;
        // Glyphs don't start exactly at a text's origin, so the offset of the bounds is taken off.
        // For a width of 200, left is 380; with an offset of 2 the text goes to 378 and its ink
        // starts at 380, while the band runs from 374 to 586.
        text_.setPosition(left - bounds.left, top - bounds.top);
        band_.setPosition(left - kBandPadding, top - kBandPadding);
        band_.setSize({bounds.width + 2 * kBandPadding, bounds.height + 2 * kBandPadding});
    }

    void addLayers(SceneDrawables&, const FrameInfo&, LayerSink& sink) override {
        // The band goes in before the text so that it lies behind it.
        sink.add(band_);
        sink.add(text_);
    }

    // Forgetting the line makes the next update lay it out again, even if the wording is the same.
    void reset() override { shown_.clear(); }

private:
    static bool running() {
        const auto view = aids::solutionShowView(std::chrono::steady_clock::now());
        return view && view->running;
    }

    sf::Text text_;
    sf::RectangleShape band_;
    std::string shown_;
};

} // namespace

ScreenPart& solutionOverlay() {
    static SolutionOverlay overlay;
    return overlay;
}

} // namespace velmora
