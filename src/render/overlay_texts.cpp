#include "render/overlay_texts.h"

#include "core/windows1252.h"
#include "render/scene_data.h"

#include <array>
#include <cmath>

namespace velmora {
namespace {

constexpr float kSceneCentreX = 480.f;
// Below the selection title (size 50 at y 30) and clear of its arrows.
constexpr float kSelectionNameTop = 90.f;
constexpr float kSelectionRecordTop = 126.f;
// The level number (size 40 at (895, 5)) ends near y 45; the scene's right edge is 960.
constexpr float kMovesMadeTop = 50.f;
constexpr float kMovesMadeRight = 950.f;
// Under the level name (size 30 at (10, 5)).
constexpr Point kNotePlace{10.f, 50.f};

constexpr unsigned kNameSize = 30;  // as the level name in play
constexpr unsigned kRecordSize = 24;
constexpr unsigned kMovesMadeSize = 24;
constexpr unsigned kNoteSize = 24;
// A dark rim keeps the small texts readable over any tile of the board.
constexpr float kOutline = 2.f;
constexpr Rgba kNoteColour{255, 220, 90};
constexpr Rgba kStarColour{255, 205, 40};

constexpr float kStarOuter = 13.f;
constexpr float kStarInner = 5.5f;
constexpr float kStarGap = 12.f;

void setUp(sf::Text& text, const sf::Font& font, unsigned size, Rgba colour) {
    text.setFont(font);
    text.setCharacterSize(size);
    text.setFillColor(colour.color());
    text.setOutlineColor(kBlack.color());
    text.setOutlineThickness(kOutline);
}

void buildStar(sf::ConvexShape& star) {
    constexpr std::size_t kPoints = 10;
    star.setPointCount(kPoints);
    for (std::size_t i = 0; i < kPoints; ++i) {
        const float radius = i % 2 == 0 ? kStarOuter : kStarInner;
        const float angle = static_cast<float>(i) * 3.14159265f / 5.f - 3.14159265f / 2.f;
        star.setPoint(i, {radius * std::cos(angle), radius * std::sin(angle)});
    }
    star.setFillColor(kStarColour.color());
    star.setOutlineColor(kBlack.color());
    star.setOutlineThickness(kOutline);
}

// Places `text` with its left edge (align 0), centre (0.5) or right edge (1) at x.
void place(sf::Text& text, float x, float top, float align) {
    const sf::FloatRect bounds = text.getLocalBounds();
    text.setOrigin(std::round(bounds.left + bounds.width * align), 0.f);
    text.setPosition(x, top);
}

} // namespace

void buildOverlayTexts(SceneDrawables& scene) {
    setUp(scene.selectionNameText, scene.gameFont, kNameSize, kWhite);
    setUp(scene.selectionRecordText, scene.gameFont, kRecordSize, kWhite);
    setUp(scene.movesMadeText, scene.gameFont, kMovesMadeSize, kWhite);
    setUp(scene.newKindsText, scene.gameFont, kNoteSize, kNoteColour);
    buildStar(scene.recordStar);
}

void showSelectionRecord(SceneDrawables& scene, const std::string& name,
                         const std::string& record) {
    scene.selectionNameText.setString(fromWindows1252(name));
    place(scene.selectionNameText, kSceneCentreX, kSelectionNameTop, 0.5f);
    scene.selectionRecordText.setString(fromWindows1252(record));
    place(scene.selectionRecordText, kSceneCentreX, kSelectionRecordTop, 0.5f);
    const sf::FloatRect line = scene.selectionRecordText.getGlobalBounds();
    scene.recordStar.setPosition(line.left + line.width + kStarGap + kStarOuter,
                                 line.top + line.height / 2.f);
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
