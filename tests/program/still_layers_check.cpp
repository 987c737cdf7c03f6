// Whether the menu's title, bar and entries, shown from their pictures by the frame, give
// the very pixels that drawing them one by one gives: over a background of noise (so every
// blend of an edge meets many colours), at the window sizes and the fullscreen view the
// game uses, and again after each change the menu makes (the bar moved, an entry
// rewritten, Continue left out), which the pictures must follow. Run from a folder holding
// the game's Ressources, on a display. Prints what differs and exits 1, or exits 0.
#include "render/frame.h"
#include "render/board/scene.h"
#include "render/panels/text_batch.h"

#include <SFML/Graphics.hpp>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace velmora;

constexpr float kSceneWidth = 960.f;
constexpr float kSceneHeight = 640.f;

// Noise over the whole scene, under the menu's layers.
class Background final : public LayerSource {
public:
    Background() {
        sf::Image noise;
        noise.create(static_cast<unsigned>(kSceneWidth), static_cast<unsigned>(kSceneHeight));
        std::mt19937 random(33);
        for (unsigned y = 0; y < noise.getSize().y; ++y)
            for (unsigned x = 0; x < noise.getSize().x; ++x) {
                const auto channel = [&] { return static_cast<sf::Uint8>(random() & 0xFF); };
                noise.setPixel(x, y, sf::Color(channel(), channel(), channel()));
            }
        (void)texture_.loadFromImage(noise);
        sprite_.setTexture(texture_);
    }
    void addLayers(SceneDrawables&, const FrameInfo&, LayerSink& sink) override { sink.add(sprite_); }
    const sf::Sprite& sprite() const { return sprite_; }

private:
    sf::Texture texture_;
    sf::Sprite sprite_;
};

// The menu's layers as the menu screen adds them.
class Menu final : public LayerSource {
public:
    bool continueShown = true;
    void addLayers(SceneDrawables&, const FrameInfo&, LayerSink& sink) override {
        sink.add(Layer::Title);
        sink.add(Layer::MenuBar);
        for (int entry = continueShown ? 0 : 1; entry < kMenuEntryCount; ++entry)
            sink.add(static_cast<Layer>(static_cast<int>(Layer::MenuEntry0) + entry));
    }
};

// The same layers drawn one by one: the title, the bar, the entries in one batch.
void drawOneByOne(sf::RenderTarget& target, const Scene& scene, const Background& background,
                  const Menu& menu) {
    target.clear(sf::Color::Transparent);
    target.draw(background.sprite());
    target.draw(scene.titleText);
    target.draw(scene.menuBar);
    TextBatch entries;
    for (int entry = menu.continueShown ? 0 : 1; entry < kMenuEntryCount; ++entry)
        entries.add(scene.menuEntries[static_cast<std::size_t>(entry)]);
    target.draw(entries);
}

struct Window {
    const char* name;
    unsigned width;
    unsigned height;
    sf::FloatRect viewport;
};

// The window at resolution steps 1 and 5, and fullscreen on a 1280 x 1024 screen: whole
// cells of 42 pixels, letterboxed.
const Window kWindows[] = {
    {"480 x 320", 480, 320, {0.f, 0.f, 1.f, 1.f}},
    {"960 x 640", 960, 640, {0.f, 0.f, 1.f, 1.f}},
    {"fullscreen 1280 x 1024", 1280, 1024, {10.f / 1280.f, 92.f / 1024.f, 1260.f / 1280.f, 840.f / 1024.f}},
};

int differences = 0;

void compare(const char* window, const char* state, sf::RenderTexture& shown, sf::RenderTexture& drawn) {
    const sf::Image a = shown.getTexture().copyToImage();
    const sf::Image b = drawn.getTexture().copyToImage();
    int differing = 0;
    for (unsigned y = 0; y < a.getSize().y; ++y)
        for (unsigned x = 0; x < a.getSize().x; ++x)
            if (a.getPixel(x, y) != b.getPixel(x, y)) {
                if (differing++ == 0) {
                    const sf::Color p = a.getPixel(x, y);
                    const sf::Color q = b.getPixel(x, y);
                    std::printf("%s, %s: pixel %u,%u is %d,%d,%d,%d from the pictures, %d,%d,%d,%d drawn\n",
                                window, state, x, y, p.r, p.g, p.b, p.a, q.r, q.g, q.b, q.a);
                }
            }
    if (differing > 0) std::printf("%s, %s: %d pixels differ\n", window, state, differing);
    differences += differing;
}

} // namespace

int main() {
    Scene scene;
    buildShapes(scene);
    loadGameFont(scene);
    buildTexts(scene);
    buildMenuBar(scene);
    scene.menuEntries[5].setString("Resolution : 480*320");
    if (scene.gameFont.getInfo().family.empty()) {
        std::printf("no font in ./Ressources\n");
        return 1;
    }
    Background background;
    Menu menu;
    FrameInfo info;

    for (const Window& window : kWindows) {
        sf::RenderTexture shown;
        sf::RenderTexture drawn;
        if (!shown.create(window.width, window.height) || !drawn.create(window.width, window.height)) {
            std::printf("no render texture of %ux%u\n", window.width, window.height);
            return 1;
        }
        sf::View view({0.f, 0.f, kSceneWidth, kSceneHeight});
        view.setViewport(window.viewport);
        shown.setView(view);
        drawn.setView(view);

        // Each state after the one before, so the pictures of the last must be made again.
        const auto check = [&](const char* state) {
            LayerSource* parts[] = {&background, &menu};
            drawFrame(shown, scene, info, parts, false);
            // Twice: the second frame is shown from the pictures the first one made.
            drawFrame(shown, scene, info, parts, false);
            shown.display();
            drawOneByOne(drawn, scene, background, menu);
            drawn.display();
            compare(window.name, state, shown, drawn);
        };
        menu.continueShown = true;
        scene.menuEntries[1].setString("Selection de niveau");
        scene.menuEntries[4].setString(L"Langue : Fran\u00e7ais");
        scene.menuBar.setPosition(kMenuBarX, kMenuBarTop);
        check("the bar on Continue");
        scene.menuBar.setPosition(kMenuBarX, kMenuBarTop + 5 * kMenuEntryStep);
        check("the bar on the resolution");
        scene.menuEntries[4].setString("Language : English");
        scene.menuBar.setPosition(kMenuBarX, kMenuBarTop + 4 * kMenuEntryStep);
        check("the language rewritten, the bar on it");
        menu.continueShown = false;
        scene.menuEntries[1].setString("New Game");
        scene.menuBar.setPosition(kMenuBarX, kMenuBarTop + kMenuEntryStep);
        check("without Continue");
    }
    return differences == 0 ? 0 : 1;
}
