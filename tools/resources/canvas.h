#pragma once
// An RGBA pixel grid with the few pixel-art operations the pictures are made of.
#include <span>
#include <vector>

#include <SFML/Graphics/Image.hpp>

#include "colour.h"

namespace velmora::art {

struct Point {
    float x = 0;
    float y = 0;
};

// Even-odd test: whether (x, y) lies inside the polygon with these corners.
bool insidePolygon(std::span<const Point> corners, float x, float y);

// Calls visit(x, y) for every pixel of the line from (x0, y0) to (x1, y1), ends included.
template <class Visit>
void walkLine(int x0, int y0, int x1, int y1, Visit visit) {
    int dx = x1 > x0 ? x1 - x0 : x0 - x1;
    int dy = -(y1 > y0 ? y1 - y0 : y0 - y1);
    int sx = x0 < x1 ? 1 : -1;
    int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        visit(x0, y0);
        if (x0 == x1 && y0 == y1) return;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

class Canvas {
public:
    Canvas(int width, int height, Colour fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    Colour at(int x, int y) const { return pixels_[index(x, y)]; }

    // Every drawing call clips to the canvas.
    void set(int x, int y, Colour c);
    void blend(int x, int y, Colour c, float alpha = 1);
    void fillRect(int x, int y, int w, int h, Colour c, float alpha = 1);
    // One-pixel light edge at top and left, dark edge at bottom and right: light from the
    // top left, as everywhere in the game.
    void bevel(int x, int y, int w, int h, Colour light, Colour dark, float alpha = 1);
    void line(int x0, int y0, int x1, int y1, Colour c, float alpha = 1);

    // Soft-edged shapes: each pixel is sampled 4 x 4 times and blended by coverage.
    template <class Inside>
    void fillShape(Inside inside, Colour c, float alpha = 1);
    void disc(float cx, float cy, float radius, Colour c, float alpha = 1);
    void ring(float cx, float cy, float inner, float outer, Colour c, float alpha = 1);
    void polygon(std::span<const Point> corners, Colour c, float alpha = 1);

    // Copies src with its top-left corner at (x, y), each pixel as a scale x scale square.
    void blit(const Canvas& src, int x, int y, int scale = 1);
    // Half the size, keeping the top-left pixel of every 2 x 2 square, as the game's
    // smallest window mostly shows a tile sheet.
    Canvas halved() const;
    sf::Image toImage() const;

private:
    size_t index(int x, int y) const { return static_cast<size_t>(y * width_ + x); }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

template <class Inside>
void Canvas::fillShape(Inside insideShape, Colour c, float alpha) {
    constexpr int sub = 4;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            int hits = 0;
            for (int sy = 0; sy < sub; ++sy) {
                for (int sx = 0; sx < sub; ++sx) {
                    float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / sub;
                    float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / sub;
                    hits += insideShape(px, py) ? 1 : 0;
                }
            }
            if (hits > 0) blend(x, y, c, alpha * static_cast<float>(hits) / (sub * sub));
        }
    }
}

} // namespace velmora::art
