/*
 * Gives the scene's drawables their sizes, colours, places, texts and pictures. The build
 * functions set what stays fixed, while placeArrows() serves both the first layout and each later
 * frame. Texts are made by pairing a table of setups with a list of objects by index. Font and
 * menu picture are loaded only when fileProblem() has nothing to report, and a failed load does
 * not stop the building. A tile sheet's failure can be put into words by tileSheetProblem().
 */
#include "render/board/scene.h"

#include "core/board.h"
#include "files/regular_file.h"
#include "files/ressource_paths.h"
#include "files/windows1252.h"
#include "render/panels/hud_text.h"
#include "render/board/scene_data.h"

#include <SFML/Graphics/Image.hpp>

#include <array>
#include <optional>
#include <string_view>

namespace velmora {
namespace {

constexpr Point kBlockSize{31.f, 31.f};
// Larger than the 960 x 640 scene, so from 0,0 both overlays cover all of it.
constexpr Point kOverlaySize{2000.f, 2000.f};
constexpr Point kBlockStart{162.f, 162.f};

// Alpha 0 hides the overlay at rest; the flash later changes the alpha alone, so this grey is the
// colour it shows.
constexpr Rgba kFlashRest{230, 230, 230, 0};
constexpr Rgba kFadeRest{0, 0, 0, 0};
// The fill colour multiplies the picture's: red stays, green is about halved, blue drops out.
constexpr Rgba kMenuBarTint{255, 127, 0, 255};
constexpr Point kMenuBarSize{kMenuBarWidth, 68.f};
constexpr Point kMenuBarStart{kMenuBarX, kMenuBarStartY};

// Tip first; the arrows point outwards and bob towards the centre.
constexpr std::array<Point, 3> kLeftArrowRest{{{130.f, 65.f}, {170.f, 45.f}, {170.f, 85.f}}};
// Mirrors the left arrow about x = 480: 130 + 830 and 170 + 790 both give 960.
constexpr std::array<Point, 3> kRightArrowRest{{{830.f, 65.f}, {790.f, 45.f}, {790.f, 85.f}}};

struct TextSetup {
    std::string_view text;  // Windows-1252 bytes; empty: no string at creation
    unsigned size;
    Rgba colour;
    std::optional<Point> position;  // the counter label is placed every frame
};

// The fourteen texts in creation order; textsInCreationOrder lists the objects alike.
constexpr std::array<TextSetup, 14> kTextSetups{{
    {kSelectionTitlePrefix, 50, kWhite, Point{220.f, 30.f}},
    {"", 30, kBlack, std::nullopt},
    {"R pour reset / M pour couper l'audio / Echap pour afficher le menu", 16,
     kWhite, Point{450.f, 616.f}},
    {"", 60, kWhite, Point{460.f, 280.f}},
    {"VELMORA", 80, kWhite, Point{80.f, 30.f}},
    {"", 30, kWhite, Point{10.f, 5.f}},
    {"Continuer", 30, kWhite, Point{65.f, 140.f}},
    {"Nouvelle partie", 30, kWhite, Point{65.f, 204.f}},
    {"Couleurs : Normale", 30, kWhite, Point{65.f, 268.f}},
    {"Clavier : AZERTY", 30, kWhite, Point{65.f, 332.f}},
    {"Langue : Fran\xE7" "ais", 30, kWhite, Point{65.f, 396.f}},
    {"", 30, kWhite, Point{65.f, 460.f}},  // the resolution, set later
    {"Quitter", 30, kWhite, Point{65.f, 524.f}},
    {"", 40, kWhite, Point{895.f, 5.f}},
}};

// Entry i here receives kTextSetups[i], so the two must change together: indexes 6 to 12 are the
// seven menu entries, 13 the level number.
std::array<sf::Text*, 14> textsInCreationOrder(SceneDrawables& s) {
    return {&s.selectionTitleText, &s.visitCounterText, &s.helpText, &s.movesLeftText,
            &s.titleText, &s.levelNameText, &s.menuEntries[0], &s.menuEntries[1],
            &s.menuEntries[2], &s.menuEntries[3], &s.menuEntries[4], &s.menuEntries[5],
            &s.menuEntries[6], &s.levelNumberText};
}

} // namespace

// Both arrows need their three vertices from the start, as buildShapes() and placeArrows() index 0
// to 2 without adding any.
SceneDrawables::SceneDrawables()
    : playerBlock(kBlockSize.vector()), flashOverlay(kOverlaySize.vector()),
      completionFade(kOverlaySize.vector()), leftArrow(sf::Triangles, 3),
      rightArrow(sf::Triangles, 3), menuBar(kMenuBarSize.vector()) {}

void buildShapes(SceneDrawables& scene) {
    scene.flashOverlay.setFillColor(kFlashRest.color());
    scene.flashOverlay.setPosition(0.f, 0.f);
    scene.completionFade.setSize(kOverlaySize.vector());
    scene.completionFade.setFillColor(kFadeRest.color());
    scene.completionFade.setPosition(0.f, 0.f);
    placeArrows(scene, 0);
    for (std::size_t v = 0; v < 3; ++v) {
        scene.leftArrow[v].color = sf::Color::White;
        scene.rightArrow[v].color = sf::Color::White;
    }
}

void loadGameFont(SceneDrawables& scene) {
    if (fileProblem(ressource::kFont).empty())
        (void)scene.gameFont.loadFromFile(ressource::kFont);
}

// Each text keeps a pointer to `gameFont`, not a copy, so the scene must stay at its address while
// the texts are in use.
void buildTexts(SceneDrawables& scene) {
    const auto texts = textsInCreationOrder(scene);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        sf::Text& text = *texts[i];
        const TextSetup& setup = kTextSetups[i];
        if (!setup.text.empty()) text.setString(fromWindows1252(setup.text));
        text.setFont(scene.gameFont);
        text.setCharacterSize(setup.size);
        text.setFillColor(setup.colour.color());
        if (setup.position) text.setPosition(setup.position->vector());
    }
}

void buildMenuBar(Scene& scene) {
    if (fileProblem(ressource::kMenuPicture).empty())
        (void)scene.menuTexture.loadFromFile(ressource::kMenuPicture);
    scene.menuBar.setSize(kMenuBarSize.vector());
    scene.menuBar.setPosition(kMenuBarStart.vector());
    scene.menuBar.setFillColor(kMenuBarTint.color());
    scene.menuTexture.setSmooth(true);
    // The bar keeps a pointer to the texture. With false, a texture rectangle set earlier
    // survives; one never set becomes the whole picture, which is why loading comes first.
    scene.menuBar.setTexture(&scene.menuTexture, false);
}

void buildPlayerBlock(SceneDrawables& scene) {
    scene.playerBlock.setFillColor(sf::Color::White);
    scene.playerBlock.setPosition(kBlockStart.vector());
}

// Counts from the rest positions, not the current ones, so repeated calls never drift: offset 20
// puts the left tip at 150 and the right at 810.
void placeArrows(SceneDrawables& scene, int offset) {
    const auto shift = static_cast<float>(offset);
    for (std::size_t v = 0; v < 3; ++v) {
        scene.leftArrow[v].position = {kLeftArrowRest[v].x + shift, kLeftArrowRest[v].y};
        scene.rightArrow[v].position = {kRightArrowRest[v].x - shift, kRightArrowRest[v].y};
    }
}

bool loadTileMap(Scene& scene, const char* path) {
    const auto side = static_cast<unsigned>(kTileSize);
    return scene.tileMap.load(path, {side, side});
}

// Works by elimination and has no answer for a good sheet: one that passes every check is called
// too large, so the result means something only after a failed load.
std::string tileSheetProblem(const char* path) {
    std::string problem = fileProblem(path);
    if (!problem.empty()) return problem;
    sf::Image sheet;
    if (!sheet.loadFromFile(path)) return "not a picture the game can read";
    if (sheet.getSize().x < static_cast<unsigned>(kTileSize) || sheet.getSize().y == 0)
        return "narrower than one tile of " + std::to_string(kTileSize) + " pixels";
    return "too large to be made into a texture";
}

const char* tileSheetPath(bool alternativeColours) {
    return alternativeColours ? ressource::kAltTileSheet : ressource::kTileSheet;
}

} // namespace velmora
