#include "render/panels/overlay_texts.h"

#include "files/windows1252.h"
#include "render/board/scene_data.h"

#include <cmath>

namespace velmora {
namespace {

// The level number (size 40 at (895, 5)) ends near y 45; the scene's right edge is 960.
constexpr float kMovesMadeTop = 50.f;
constexpr float kMovesMadeRight = 950.f;
// Under the level name (size 30 at (10, 5)).
constexpr Point kNotePlace{10.f, 50.f};

constexpr unsigned kMovesMadeSize = 24;
constexpr unsigned kNoteSize = 24;
// A dark rim keeps the small texts readable over any tile of the board.
constexpr float kOutline = 2.f;
constexpr Rgba kNoteColour{255, 220, 90};

void setUp(sf::Text& text, const sf::Font& font, unsigned size, Rgba colour) {
    text.setFont(font);
    text.setCharacterSize(size);
    text.setFillColor(colour.color());
    text.setOutlineColor(kBlack.color());
    text.setOutlineThickness(kOutline);
}

// Places `text` with its left edge (align 0), centre (0.5) or right edge (1) at x.
void place(sf::Text& text, float x, float top, float align) {
    const sf::FloatRect bounds = text.getLocalBounds();
    text.setOrigin(std::round(bounds.left + bounds.width * align), 0.f);
    text.setPosition(x, top);
}

} // namespace

void buildOverlayTexts(SceneDrawables& scene) {
    setUp(scene.movesMadeText, scene.gameFont, kMovesMadeSize, kWhite);
    setUp(scene.newKindsText, scene.gameFont, kNoteSize, kNoteColour);
}

void showMovesMade(SceneDrawables& scene, const std::string& text) {
    scene.movesMadeText.setString(fromWindows1252(text));
    place(scene.movesMadeText, kMovesMadeRight, kMovesMadeTop, 1.f);
}

void showNewKindsNote(SceneDrawables& scene, const std::string& text) {
    scene.newKindsText.setString(fromWindows1252(text));
    place(scene.newKindsText, kNotePlace.x, kNotePlace.y, 0.f);
}

} // namespace velmora
