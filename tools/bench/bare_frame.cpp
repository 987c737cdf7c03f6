// The yardstick for the game's frame cost: a bare SFML loop that draws what the game's
// board costs at least. The window is made as the game makes its own (a 960 x 640 scene
// shown at 480 x 320), the tile sheet is decoded once, and every frame rebuilds 600 quads
// from a board of codes and draws them at 30 frames per second. Key presses are read and
// dropped; a close request ends it. Given a music file as well, it plays it in a loop, as
// the game does when there is an audio device. With --fullscreen the window is made as the
// game's fullscreen: borderless at the desktop's size, the scene letterboxed in a view with
// a viewport (the same arithmetic as the game's, done here again to stay a bare program).
// Usage: velmora-bare-frame [--fullscreen] <tile sheet> [music]
#include <SFML/Audio/Music.hpp>
#include <SFML/Graphics.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace {

constexpr unsigned kColumns = 30;
constexpr unsigned kRows = 20;
constexpr unsigned kTile = 32;
constexpr unsigned kBackgroundCode = 29;

void buildQuads(sf::VertexArray& vertices, const std::array<unsigned, kColumns * kRows>& codes,
                unsigned sheetWidth) {
    const unsigned perRow = sheetWidth / kTile;
    vertices.setPrimitiveType(sf::Quads);
    vertices.resize(codes.size() * 4);
    for (unsigned cell = 0; cell < codes.size(); ++cell) {
        const float x = static_cast<float>(cell % kColumns * kTile);
        const float y = static_cast<float>(cell / kColumns * kTile);
        const float u = static_cast<float>(codes[cell] % perRow * kTile);
        const float v = static_cast<float>(codes[cell] / perRow * kTile);
        const float s = static_cast<float>(kTile);
        sf::Vertex* quad = &vertices[cell * 4];
        quad[0] = sf::Vertex({x, y}, {u, v});
        quad[1] = sf::Vertex({x + s, y}, {u + s, v});
        quad[2] = sf::Vertex({x + s, y + s}, {u + s, v + s});
        quad[3] = sf::Vertex({x, y + s}, {u, v + s});
    }
}

void openFullscreen(sf::RenderWindow& window) {
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    window.create(sf::VideoMode(desktop.width, desktop.height, 32), "Velmora bare frame", sf::Style::None);
    window.setPosition({0, 0});
    // A whole number of pixels a cell, centred.
    const unsigned cell = std::max(1u, std::min(desktop.width / kColumns, desktop.height / kRows));
    const unsigned shownW = kColumns * cell;
    const unsigned shownH = kRows * cell;
    const auto part = [](unsigned a, unsigned b) { return static_cast<float>(a) / static_cast<float>(b); };
    sf::View view(sf::FloatRect(0.f, 0.f, kColumns * kTile, kRows * kTile));
    view.setViewport({part((desktop.width - shownW) / 2, desktop.width),
                      part((desktop.height - shownH) / 2, desktop.height), part(shownW, desktop.width),
                      part(shownH, desktop.height)});
    window.setView(view);
}

} // namespace

int main(int argc, char** argv) {
    const bool fullscreen = argc > 1 && std::strcmp(argv[1], "--fullscreen") == 0;
    if (fullscreen) {
        --argc;
        ++argv;
    }
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: velmora-bare-frame [--fullscreen] <tile sheet> [music]\n");
        return 2;
    }
    sf::RenderWindow window;
    if (fullscreen) {
        openFullscreen(window);
    } else {
        window.create(sf::VideoMode(kColumns * kTile, kRows * kTile, 32), "Velmora bare frame",
                      sf::Style::Titlebar | sf::Style::Close);
        window.setPosition({100, 100});
        window.setSize({480, 320});
    }
    window.setFramerateLimit(30);

    sf::Texture sheet;
    if (!sheet.loadFromFile(argv[1])) {
        std::fprintf(stderr, "cannot read the tile sheet %s\n", argv[1]);
        return 1;
    }
    sf::Music music;
    if (argc == 3 && music.openFromFile(argv[2])) {
        music.setLoop(true);
        music.play();
    }
    std::array<unsigned, kColumns * kRows> codes{};
    codes.fill(kBackgroundCode);
    sf::VertexArray vertices;

    while (window.isOpen()) {
        sf::Event event;
        while (window.pollEvent(event))
            if (event.type == sf::Event::Closed) window.close();
        buildQuads(vertices, codes, sheet.getSize().x);
        window.clear(sf::Color::Transparent);
        window.draw(vertices, &sheet);
        window.display();
    }
    return 0;
}
