/*
 * Keeps pixels in one row-major vector and draws into it. Rectangles, bevels, lines and the
 * sampled shapes all end in blend, which composites over what is already there, while blit and
 * halved replace pixels outright through set. Both of those writers drop points outside the grid,
 * but at does not check, so reads must stay in range.
 */
#include "canvas.h"

#include <cmath>

namespace velmora::art {

Canvas::Canvas(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), fill) {}

void Canvas::set(int x, int y, Colour c) {
    if (inside(x, y)) pixels_[index(x, y)] = c;
}

void Canvas::blend(int x, int y, Colour c, float alpha) {
    if (!inside(x, y)) return;
    // The colour's own alpha scales the call's: alpha 0.5 with c.a 128 gives about 0.25.
    float a = alpha * static_cast<float>(c.a) / 255.0f;
    if (a <= 0) return;
    a = std::min(a, 1.0f);
    Colour& dst = pixels_[index(x, y)];
    // A fully transparent pixel still stores a colour, black for instance; mixing with it would
    // tint soft edges, so the new colour is taken whole.
    if (dst.a == 0) {
        dst = {c.r, c.g, c.b, channel(a * 255.0f)};
        return;
    }
    // Over-compositing; opaque stays opaque, so the tiles never gain holes.
    float da = static_cast<float>(dst.a) / 255.0f;
    // The target borrows dst.a so that mix moves only the colour; alpha is worked out on its own
    // next. Over an opaque pixel that sum is a + 1 * (1 - a) = 1, hence 255.
    Colour over = mix(dst, {c.r, c.g, c.b, dst.a}, a);
    over.a = channel((a + da * (1 - a)) * 255.0f);
    dst = over;
}

void Canvas::fillRect(int x, int y, int w, int h, Colour c, float alpha) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) blend(i, j, c, alpha);
}

// The top right corner is covered twice, light and then dark, while the bottom left belongs to the
// light edge alone.
void Canvas::bevel(int x, int y, int w, int h, Colour light, Colour dark, float alpha) {
    fillRect(x, y, w, 1, light, alpha);
    fillRect(x, y + 1, 1, h - 1, light, alpha);
    fillRect(x + 1, y + h - 1, w - 1, 1, dark, alpha);
    fillRect(x + w - 1, y, 1, h - 1, dark, alpha);
}

void Canvas::line(int x0, int y0, int x1, int y1, Colour c, float alpha) {
    walkLine(x0, y0, x1, y1, [&](int x, int y) { blend(x, y, c, alpha); });
}

void Canvas::disc(float cx, float cy, float radius, Colour c, float alpha) {
    fillShape([=](float x, float y) { return std::hypot(x - cx, y - cy) <= radius; }, c, alpha);
}

void Canvas::ring(float cx, float cy, float inner, float outer, Colour c, float alpha) {
    fillShape(
        [=](float x, float y) {
            float d = std::hypot(x - cx, y - cy);
            return d >= inner && d <= outer;
        },
        c, alpha);
}

bool insidePolygon(std::span<const Point> corners, float x, float y) {
    bool in = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Point& a = corners[i];
        const Point& b = corners[j];
        // Counting an end as above only when strictly greater makes a shared corner count once and
        // skips level edges, so b.y - a.y is never zero here. With no corners the loop never runs
        // and the answer is false.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

void Canvas::polygon(std::span<const Point> corners, Colour c, float alpha) {
    fillShape([corners](float x, float y) { return insidePolygon(corners, x, y); }, c, alpha);
}

void Canvas::blit(const Canvas& src, int x, int y, int scale) {
    for (int j = 0; j < src.height() * scale; ++j)
        for (int i = 0; i < src.width() * scale; ++i) set(x + i, y + j, src.at(i / scale, j / scale));
}

// Odd sizes round down: a width of 5 gives 2, read from columns 0 and 2.
Canvas Canvas::halved() const {
    Canvas half(width_ / 2, height_ / 2);
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x) half.set(x, y, at(2 * x, 2 * y));
    return half;
}

sf::Image Canvas::toImage() const {
    sf::Image image;
    image.create(static_cast<unsigned>(width_), static_cast<unsigned>(height_));
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Colour c = at(x, y);
            image.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), {c.r, c.g, c.b, c.a});
        }
    }
    return image;
}

} // namespace velmora::art
