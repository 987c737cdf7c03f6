// The teleporter: a swirling portal in a stone ring, four frames of one turn.
#include <cmath>
#include <numbers>

#include "core/tiles/tile_codes.h"
#include "tile_painters.h"

namespace velmora::art {

void paintTeleporter(Canvas& c, const Palette& p, int32_t code) {
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float centre = 15.5f;
    constexpr float radius = 11.5f;
    paintSlab(c, darken(p.portalRim, 0.35f), darken(p.portalRim, 0.7f), 0x7e1eu);
    c.disc(centre + 0.8f, centre + 1.2f, radius + 3.0f, p.ink, 0.45f);
    c.ring(centre, centre, radius, radius + 2.6f, p.portalRim);
    c.ring(centre, centre, radius + 1.6f, radius + 2.6f, darken(p.portalRim, 0.35f));
    c.ring(centre - 0.6f, centre - 0.6f, radius + 1.9f, radius + 2.5f, lighten(p.portalRim, 0.4f), 0.6f);
    // Four arms repeat every quarter turn: frames a sixteenth of a turn apart loop
    // smoothly from 95 back to 92.
    float phase = static_cast<float>(code - tile::TeleporterFirst) * pi / 8;
    c.fillShape([](float x, float y) { return std::hypot(x - 15.5f, y - 15.5f) <= 11.5f; }, p.portalDeep);
    for (int y = 0; y < tileSize; ++y) {
        for (int x = 0; x < tileSize; ++x) {
            float dx = static_cast<float>(x) + 0.5f - centre;
            float dy = static_cast<float>(y) + 0.5f - centre;
            float r = std::hypot(dx, dy);
            if (r >= radius) continue;
            float angle = std::atan2(dy, dx);
            float arm = 0.5f + 0.5f * std::cos(4 * (angle - phase) + r * 0.5f);
            float glow = std::pow(arm, 3.0f) * (0.35f + 0.65f * r / radius) + 0.25f * (1 - r / radius);
            c.blend(x, y, p.portalGlow, std::min(glow, 1.0f));
        }
    }
    c.disc(centre, centre, 2.6f, lighten(p.portalGlow, 0.5f), 0.8f);
    c.disc(centre, centre, 1.2f, {255, 255, 255, 255});
}


// The pictures of the tile table these painters draw.
namespace {
const PainterFor teleporterPainter{tile::Picture::Teleporter, paintTeleporter};
} // namespace

} // namespace velmora::art
