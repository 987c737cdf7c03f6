// The generated tile sheets as the smallest window shows them (16 px a tile, one pixel
// of every 2 x 2 square kept, whichever one the sampler picks) and as players with a
// colour-vision deficiency see them: every pair of tiles a player must tell apart still
// differs, and the block stands out on every tile it can stand on.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include "colour_vision.h"
#include "core/tiles/tile_codes.h"

namespace {

namespace fs = std::filesystem;
using namespace velmora::tile;
using velmora::art::Colour;
using velmora::art::Vision;

const fs::path ressources = VELMORA_RESSOURCES_DIR;
constexpr int tile = 32;
constexpr int small = 16;
const char* const sheetNames[] = {"tileset.png", "tilesetAlt.png"};

// Two tiles differ when their mean lightness is this far apart, or when this many pixels
// of the 16 px pictures are each this far apart: a sign of a few pixels at half size.
constexpr double enoughLightness = 20;
constexpr int enoughPixels = 8;
// The block pulses between these greys.
constexpr uint8_t blockDarkest = 155;
constexpr uint8_t blockLightest = 255;

using Lightness = std::array<double, small * small>;

struct Group {
    const char* name;
    std::vector<int32_t> codes;
};

std::vector<int32_t> range(int32_t first, int32_t last) {
    std::vector<int32_t> codes;
    for (int32_t c = first; c <= last; ++c) codes.push_back(c);
    return codes;
}

const std::vector<int32_t> arrows = range(ArrowLeft, ArrowDown);
const std::vector<int32_t> entryFloors = range(EntryFloorFirst, EntryFloorLast);
const std::vector<int32_t> keys = range(KeyA, KeyC);
const std::vector<int32_t> multiFloors = range(MultiFloor2, MultiFloor4);
const std::vector<int32_t> teleporters = range(TeleporterFirst, TeleporterLast);
const std::vector<int32_t> iceTrails{IceTrailFirst, IceTrail3, IceTrail2, IceTrailLast};
const std::vector<int32_t> doors = range(DoorAFirst, DoorCLast);

// Everything the block can stand on.
std::vector<int32_t> walkable() {
    std::vector<int32_t> codes{Floor, EndlessFloor, GateOpen, Ice, IceGateA};
    for (const auto* group : {&arrows, &entryFloors, &keys, &multiFloors, &teleporters, &iceTrails})
        codes.insert(codes.end(), group->begin(), group->end());
    return codes;
}

struct Pair {
    int32_t a;
    int32_t b;
    std::string why;
};

void addAcross(std::vector<Pair>& pairs, const std::vector<int32_t>& as, const std::vector<int32_t>& bs,
               const std::string& why) {
    for (int32_t a : as)
        for (int32_t b : bs)
            if (a != b) pairs.push_back({a, b, why});
}

void addAmong(std::vector<Pair>& pairs, const std::vector<int32_t>& codes, const std::string& why) {
    for (size_t i = 0; i < codes.size(); ++i)
        for (size_t j = i + 1; j < codes.size(); ++j) pairs.push_back({codes[i], codes[j], why});
}

// The pairs a player must tell apart to play.
std::vector<Pair> pairsToTellApart() {
    std::vector<Pair> pairs;
    std::vector<int32_t> notFloor = walkable();
    std::erase(notFloor, Floor);
    notFloor.insert(notFloor.end(), {Wall, AltWall, Background, CrumblingFirst, GateClosed, IceGateB});
    notFloor.insert(notFloor.end(), doors.begin(), doors.end());
    addAcross(pairs, {Floor}, notFloor, "a plain floor against every other tile");
    addAcross(pairs, {Wall, AltWall, Background}, walkable(), "where the block may go");
    addAmong(pairs, multiFloors, "visits still needed");
    addAmong(pairs, arrows, "where an arrow throws the block");
    addAmong(pairs, entryFloors, "the sides a one-way floor lets the block in by");
    addAmong(pairs, keys, "the letter of a key");
    for (int32_t piece = 0; piece < 6; ++piece)
        addAmong(pairs, {DoorAFirst + piece, DoorBFirst + piece, DoorCFirst + piece}, "the letter of a door");
    addAcross(pairs, {GateClosed}, {GateOpen, Wall, AltWall}, "a closed gate");
    addAcross(pairs, {IceGateB}, {IceGateA, Ice}, "a closed gate in ice");
    addAcross(pairs, {Ice}, {EndlessFloor, GateOpen, IceGateA, TeleporterFirst}, "ice");
    addAcross(pairs, {EndlessFloor}, multiFloors, "an endless floor");
    return pairs;
}

// One sheet, cut and shrunk the way the smallest window shows it.
class Sheet {
public:
    explicit Sheet(const std::string& name) {
        EXPECT_TRUE(image_.loadFromFile((ressources / name).string())) << name;
    }

    // L* of the 16 px picture of `code`, keeping pixel (phase x, phase y) of every 2 x 2.
    Lightness lightness(int32_t code, int phaseX, int phaseY, Vision vision) const {
        unsigned columns = image_.getSize().x / tile;
        unsigned left = static_cast<unsigned>(code) % columns * tile;
        unsigned top = static_cast<unsigned>(code) / columns * tile;
        Lightness out{};
        for (int y = 0; y < small; ++y) {
            for (int x = 0; x < small; ++x) {
                sf::Color c = image_.getPixel(left + 2 * x + phaseX, top + 2 * y + phaseY);
                out[static_cast<size_t>(y * small + x)] =
                    velmora::art::lightness(velmora::art::simulate({c.r, c.g, c.b, 255}, vision));
            }
        }
        return out;
    }

private:
    sf::Image image_;
};

double mean(const Lightness& l) {
    double sum = 0;
    for (double v : l) sum += v;
    return sum / static_cast<double>(l.size());
}

int pixelsApart(const Lightness& a, const Lightness& b) {
    int count = 0;
    for (size_t i = 0; i < a.size(); ++i) count += std::abs(a[i] - b[i]) >= enoughLightness ? 1 : 0;
    return count;
}

struct Phase {
    int x;
    int y;
};
constexpr std::array<Phase, 4> phases{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

// One look: every picture of one sheet, one phase and one vision.
using Look = std::array<Lightness, HighestCode + 1>;

Look look(const Sheet& sheet, Phase phase, Vision vision) {
    Look out{};
    for (int32_t code = 0; code <= HighestCode; ++code)
        out[static_cast<size_t>(code)] = sheet.lightness(code, phase.x, phase.y, vision);
    return out;
}

double grey(uint8_t v) { return velmora::art::lightness({v, v, v, 255}); }

TEST(TileLegibility, TilesAPlayerMustTellApartDifferAtHalfSizeInEveryVision) {
    const std::vector<Pair> pairs = pairsToTellApart();
    for (const char* name : sheetNames) {
        Sheet sheet(name);
        for (Vision vision : velmora::art::visions) {
            // The pair nearest to failing, for the record.
            double nearest = 1e9;
            std::string nearestPair;
            for (Phase phase : phases) {
                Look seen = look(sheet, phase, vision);
                for (const Pair& pair : pairs) {
                    const Lightness& a = seen[static_cast<size_t>(pair.a)];
                    const Lightness& b = seen[static_cast<size_t>(pair.b)];
                    double apart = std::abs(mean(a) - mean(b));
                    int pixels = pixelsApart(a, b);
                    EXPECT_TRUE(apart >= enoughLightness || pixels >= enoughPixels)
                        << name << ", " << visionName(vision) << ", phase " << phase.x << phase.y
                        << ": codes " << pair.a << " and " << pair.b << " (" << pair.why
                        << ") differ by " << apart << " in mean L* and in " << pixels << " pixels";
                    double margin = std::max(apart / enoughLightness, double(pixels) / enoughPixels);
                    if (margin < nearest) {
                        nearest = margin;
                        std::ostringstream what;
                        what << pair.a << "/" << pair.b << ": mean L* " << std::fixed << std::setprecision(1)
                             << apart << " apart, " << pixels << " px apart";
                        nearestPair = what.str();
                    }
                }
            }
            std::cout << name << ", " << visionName(vision) << ": pair nearest to failing " << nearestPair << '\n';
        }
    }
}

TEST(TileLegibility, TheBlockStandsOutOnEveryTileItCanStandOn) {
    const double darkest = grey(blockDarkest);
    const double lightest = grey(blockLightest);
    for (const char* name : sheetNames) {
        Sheet sheet(name);
        for (Vision vision : velmora::art::visions) {
            double nearest = 1e9;
            int32_t nearestCode = -1;
            for (Phase phase : phases) {
                Look seen = look(sheet, phase, vision);
                for (int32_t code : walkable()) {
                    double l = mean(seen[static_cast<size_t>(code)]);
                    // Apart from every grey of the pulse, not only from one end of it.
                    double apart = l < darkest ? darkest - l : (l > lightest ? l - lightest : 0);
                    EXPECT_GE(apart, enoughLightness)
                        << name << ", " << visionName(vision) << ": code " << code << " has mean L* " << l;
                    if (apart < nearest) {
                        nearest = apart;
                        nearestCode = code;
                    }
                }
            }
            std::cout << name << ", " << visionName(vision) << ": tile nearest the block " << nearestCode
                      << ", " << std::fixed << std::setprecision(1) << nearest << " L* below its darkest grey\n";
        }
    }
}

} // namespace
