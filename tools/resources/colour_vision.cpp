/*
 * Models colour vision by decoding a colour's channels to linear light, multiplying them by the
 * matrix for the chosen deficiency and encoding the result again. Lightness shares the decoding
 * step but reduces the three channels to one luminance first.
 */
#include "colour_vision.h"

#include <cmath>

namespace velmora::art {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, severity 1.0; rows give linear red, green and blue.
constexpr Matrix deuteranopia{{{0.367322, 0.860646, -0.227968},
                               {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix protanopia{{{0.152286, 1.052583, -0.204868},
                             {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix tritanopia{{{1.255528, -0.076749, -0.178779},
                             {-0.078411, 0.930809, 0.147602},
                             {0.004733, 0.691367, 0.303900}}};

double toLinear(uint8_t value) {
    double v = value / 255.0;
    // The curve is a straight line near black and a power above it; fromLinear uses the inverse
    // pair, so the two must change together.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

uint8_t fromLinear(double v) {
    // The matrices can leave the range: the first protanopia row turns pure green into 1.052583,
    // and negative entries can give results below 0.
    v = std::clamp(v, 0.0, 1.0);
    double s = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return channel(static_cast<float>(s * 255.0));
}

const Matrix* matrixOf(Vision vision) {
    switch (vision) {
    case Vision::Deuteranopia: return &deuteranopia;
    case Vision::Protanopia: return &protanopia;
    case Vision::Tritanopia: return &tritanopia;
    case Vision::Normal: break;
    }
    return nullptr;
}

} // namespace

const char* visionName(Vision vision) {
    switch (vision) {
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Protanopia: return "protanopia";
    case Vision::Tritanopia: return "tritanopia";
    case Vision::Normal: break;
    }
    return "normal vision";
}

Colour simulate(Colour colour, Vision vision) {
    const Matrix* m = matrixOf(vision);
    // Normal vision has no matrix, so the colour comes back exactly, without a rounding trip
    // through linear light.
    if (m == nullptr) return colour;
    std::array<double, 3> in{toLinear(colour.r), toLinear(colour.g), toLinear(colour.b)};
    std::array<uint8_t, 3> out{};
    // Each matrix row sums to 1 within rounding, so greys stay grey.
    for (size_t row = 0; row < 3; ++row)
        out[row] = fromLinear((*m)[row][0] * in[0] + (*m)[row][1] * in[1] + (*m)[row][2] * in[2]);
    return {out[0], out[1], out[2], colour.a};
}

double lightness(Colour colour) {
    double y = 0.2126 * toLinear(colour.r) + 0.7152 * toLinear(colour.g) + 0.0722 * toLinear(colour.b);
    constexpr double edge = 216.0 / 24389.0;
    // Below the edge a straight line replaces the cube root. Black gives f = 16/116 and so 0;
    // white has y = 1 and gives 100.
    double f = y > edge ? std::cbrt(y) : (24389.0 / 27.0 * y + 16) / 116;
    return 116 * f - 16;
}

} // namespace velmora::art
