// The generated Ressources folder, read the way the game reads it: sheets with a picture
// per code, sounds that decode, a font with the French accents, and a maker that gives
// the same bytes every time without touching a player's save file.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include "core/tiles/tile_codes.h"

namespace {

namespace fs = std::filesystem;
using namespace velmora::tile;

const fs::path ressources = VELMORA_RESSOURCES_DIR;
constexpr unsigned tile = 32;
const char* const sheetNames[] = {"tileset.png", "tilesetAlt.png"};
const char* const generatedFiles[] = {
    "tileset.png", "tilesetAlt.png", "menu.png",  "icon.png",     "Pickup.wav",
    "BlipSelect.wav", "music.wav",   "Step.wav",  "Crumble.wav",  "Boost.wav",
    "Slide.wav",   "Door.wav",       "Teleport.wav", "Undo.wav",  "Lost.wav", "Win.wav"};

// Codes some rule of the game writes into the board (the codes of the tile table, which
// tests/core/tile_table_test.cpp holds to the catalogue); every other code is never seen.
bool ruleCode(int32_t c) { return isListed(c); }

sf::Image loadPicture(const std::string& name) {
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile((ressources / name).string())) << name;
    return image;
}

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One sheet cut into tiles the way the tile map cuts it: code n at column n mod C.
class Sheet {
public:
    explicit Sheet(const std::string& name) : image_(loadPicture(name)) {}

    unsigned columns() const { return image_.getSize().x / tile; }
    unsigned places() const { return columns() * (image_.getSize().y / tile); }

    std::vector<sf::Uint8> picture(int32_t code) const {
        std::vector<sf::Uint8> bytes;
        forEachPixel(code, 0, 0, tile, tile, [&](sf::Color c) {
            bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
        });
        return bytes;
    }

    // Mean brightness of a rectangle inside the tile of `code`.
    double brightness(int32_t code, unsigned x = 0, unsigned y = 0, unsigned w = tile,
                      unsigned h = tile) const {
        double sum = 0;
        forEachPixel(code, x, y, w, h,
                     [&](sf::Color c) { sum += 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; });
        return sum / (w * h);
    }

    // Mean per-channel difference between two tiles.
    double distance(int32_t a, int32_t b) const {
        auto pa = picture(a);
        auto pb = picture(b);
        double sum = 0;
        for (size_t i = 0; i < pa.size(); ++i) sum += std::abs(int(pa[i]) - int(pb[i]));
        return sum / static_cast<double>(pa.size());
    }

private:
    template <class Visit>
    void forEachPixel(int32_t code, unsigned x, unsigned y, unsigned w, unsigned h,
                      Visit visit) const {
        unsigned left = static_cast<unsigned>(code) % columns() * tile;
        unsigned top = static_cast<unsigned>(code) / columns() * tile;
        for (unsigned j = y; j < y + h; ++j)
            for (unsigned i = x; i < x + w; ++i) visit(image_.getPixel(left + i, top + j));
    }

    sf::Image image_;
};

TEST(TileSheets, HoldATileForEveryCode) {
    for (const char* name : sheetNames) {
        SCOPED_TRACE(name);
        sf::Image image = loadPicture(name);
        EXPECT_EQ(image.getSize().x % tile, 0u);
        EXPECT_EQ(image.getSize().y % tile, 0u);
        EXPECT_GT(Sheet(name).places(), static_cast<unsigned>(HighestCode));
    }
}

// Every code a rule produces is told apart by its picture (occupied forms by the shadow
// of the block on their rim); the codes no rule produces share one neutral tile.
TEST(TileSheets, EveryCodeTheRulesUseHasItsOwnPicture) {
    for (const char* name : sheetNames) {
        SCOPED_TRACE(name);
        Sheet sheet(name);
        std::map<std::vector<sf::Uint8>, int32_t> owner;
        std::set<std::vector<sf::Uint8>> unusedPictures;
        for (int32_t code = 0; code <= HighestCode; ++code) {
            auto picture = sheet.picture(code);
            if (!ruleCode(code)) {
                unusedPictures.insert(picture);
                continue;
            }
            auto [it, fresh] = owner.emplace(picture, code);
            EXPECT_TRUE(fresh) << "code " << code << " looks like code " << it->second;
        }
        ASSERT_EQ(unusedPictures.size(), 1u);
        EXPECT_FALSE(owner.contains(*unusedPictures.begin()));
    }
}

TEST(TileSheets, TheAlternativeColoursRedrawEveryPicture) {
    Sheet normal("tileset.png");
    Sheet alternative("tilesetAlt.png");
    for (int32_t code = 0; code <= HighestCode; ++code)
        EXPECT_NE(normal.picture(code), alternative.picture(code)) << "code " << code;
}

// White is the texts' and the block's colour; no tile may show it, or the block and the
// level name would blur into the board.
TEST(TileSheets, NoTileIsAsWhiteAsTheTexts) {
    for (const char* name : sheetNames) {
        SCOPED_TRACE(name);
        sf::Image image = loadPicture(name);
        unsigned white = 0;
        for (unsigned y = 0; y < image.getSize().y; ++y) {
            for (unsigned x = 0; x < image.getSize().x; ++x) {
                sf::Color c = image.getPixel(x, y);
                if (std::min({c.r, c.g, c.b}) >= 230) ++white;
            }
        }
        EXPECT_EQ(white, 0u);
    }
}

// Animated and wearing tiles step towards where they end: the crumble towards the wall,
// a trail back to plain ice, a twinkle up to its brightest and back into the dark.
TEST(TileSheets, AnimationStepsMoveTowardsTheirEnd) {
    struct Approach {
        const char* what;
        std::vector<int32_t> steps;
        int32_t target;
    };
    const Approach approaches[] = {
        {"floor crumbling into wall", {Floor, 5, 4, 3, 2, 1}, Wall},
        {"trail healing into ice", {IceTrailFirst, IceTrail3, IceTrail2, IceTrailLast}, Ice},
    };
    struct Glow {
        const char* what;
        std::vector<int32_t> steps;  // brighter at every step
    };
    const Glow glows[] = {
        {"twinkle rising", {Background, 135, 136, 137, 138, 139, 140, 141, 142}},
        {"twinkle fading", {Background, 124, 125, 126, 127, 128, 129, 130, 131}},
    };
    for (const char* name : sheetNames) {
        Sheet sheet(name);
        for (const Approach& a : approaches) {
            SCOPED_TRACE(std::string(name) + ": " + a.what);
            for (size_t i = 1; i < a.steps.size(); ++i)
                EXPECT_LT(sheet.distance(a.steps[i], a.target), sheet.distance(a.steps[i - 1], a.target))
                    << "code " << a.steps[i];
        }
        for (const Glow& g : glows) {
            SCOPED_TRACE(std::string(name) + ": " + g.what);
            for (size_t i = 1; i < g.steps.size(); ++i)
                EXPECT_GT(sheet.brightness(g.steps[i]), sheet.brightness(g.steps[i - 1]))
                    << "code " << g.steps[i];
        }
    }
}

// A one-way floor shows a closed side as a dark bar and an open side as bare floor with
// a chevron: along the outer edge every open side is brighter than every closed side.
TEST(TileSheets, OneWayFloorsShowTheSidesThatLetTheBlockIn) {
    enum Side { Top, Right, Bottom, Left };
    // Moving down the block comes in over the top edge, moving left over the right edge.
    const std::map<int32_t, std::set<Side>> openSides{
        {36, {Top}},          {37, {Bottom}},         {38, {Right}},
        {39, {Left}},         {40, {Top, Right}},     {41, {Bottom, Right}},
        {42, {Bottom, Left}}, {43, {Top, Left}},      {44, {Left, Right}},
        {45, {Top, Bottom}},  {46, {Bottom, Left, Right}}, {47, {Top, Bottom, Left}},
        {48, {Top, Left, Right}}, {49, {Top, Bottom, Right}},
    };
    for (const char* name : sheetNames) {
        Sheet sheet(name);
        for (const auto& [code, open] : openSides) {
            SCOPED_TRACE(std::string(name) + ", code " + std::to_string(code));
            auto edge = [&](Side side) {
                switch (side) {
                case Top: return sheet.brightness(code, 8, 0, 16, 3);
                case Bottom: return sheet.brightness(code, 8, 28, 16, 3);
                case Left: return sheet.brightness(code, 0, 8, 3, 16);
                default: return sheet.brightness(code, 28, 8, 3, 16);
                }
            };
            double darkestOpen = 1e9;
            double brightestClosed = -1;
            for (Side side : {Top, Right, Bottom, Left}) {
                if (open.contains(side)) darkestOpen = std::min(darkestOpen, edge(side));
                else brightestClosed = std::max(brightestClosed, edge(side));
            }
            EXPECT_GT(darkestOpen, brightestClosed + 10);
        }
    }
}

TEST(Pictures, IconAndMenuBarLoad) {
    sf::Image icon = loadPicture("icon.png");
    EXPECT_EQ(icon.getSize(), sf::Vector2u(32, 32));
    // The game tints the bar orange, so the picture itself must be light to show it.
    sf::Image bar = loadPicture("menu.png");
    ASSERT_GT(bar.getSize().x, 0u);
    double light = 0;
    unsigned opaque = 0;
    for (unsigned y = 0; y < bar.getSize().y; ++y) {
        for (unsigned x = 0; x < bar.getSize().x; ++x) {
            sf::Color c = bar.getPixel(x, y);
            if (c.a < 128) continue;
            light += (c.r + c.g + c.b) / 3.0;
            ++opaque;
        }
    }
    ASSERT_GT(opaque, bar.getSize().x * bar.getSize().y / 2);
    EXPECT_GT(light / opaque, 180);
}

TEST(Sounds, DecodeWithTheirLengthsAndNeitherSilentNorClicking) {
    struct Expected {
        const char* name;
        double shortest;
        double longest;
    };
    const Expected sounds[] = {
        {"Pickup.wav", 0.2, 0.35}, {"BlipSelect.wav", 0.05, 0.12}, {"music.wav", 30, 120},
        // The action sounds: the step comes with every move, so it is the shortest.
        {"Step.wav", 0.05, 0.12},  {"Crumble.wav", 0.15, 0.4},     {"Boost.wav", 0.1, 0.4},
        {"Slide.wav", 0.15, 0.4},  {"Door.wav", 0.15, 0.4},        {"Teleport.wav", 0.15, 0.5},
        {"Undo.wav", 0.08, 0.25},  {"Lost.wav", 0.4, 1.0},         {"Win.wav", 0.5, 1.2}};
    for (const Expected& e : sounds) {
        SCOPED_TRACE(e.name);
        sf::InputSoundFile file;
        ASSERT_TRUE(file.openFromFile((ressources / e.name).string()));
        EXPECT_EQ(file.getSampleRate(), 22050u);
        EXPECT_EQ(file.getChannelCount(), 1u);
        double duration = file.getDuration().asSeconds();
        EXPECT_GE(duration, e.shortest);
        EXPECT_LE(duration, e.longest);
        std::vector<sf::Int16> samples(file.getSampleCount());
        ASSERT_EQ(file.read(samples.data(), samples.size()), samples.size());
        int peak = 0;
        for (sf::Int16 s : samples) peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 8000) << "too quiet";
        EXPECT_LT(peak, 32767) << "clipped";
        // Starting and ending at silence: no click when played, nor where the music loops.
        EXPECT_LT(std::abs(samples.front()), 64);
        EXPECT_LT(std::abs(samples.back()), 64);
    }
}

// Which glyph the font's character map gives a code point (0: none), read from its
// Windows Unicode map. Drawing a glyph would need a display; the map does not.
uint16_t glyphIndex(const std::string& font, uint32_t codePoint) {
    auto u16 = [&](size_t at) {
        return static_cast<uint16_t>(static_cast<uint8_t>(font.at(at)) << 8 | static_cast<uint8_t>(font.at(at + 1)));
    };
    auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at)) << 16 | u16(at + 2); };
    size_t cmap = 0;
    for (size_t i = 0, tables = u16(4); i < tables; ++i)
        if (font.compare(12 + 16 * i, 4, "cmap") == 0) cmap = u32(12 + 16 * i + 8);
    if (cmap == 0) return 0;
    for (size_t i = 0, maps = u16(cmap + 2); i < maps; ++i) {
        size_t record = cmap + 4 + 8 * i;
        size_t map = cmap + u32(record + 4);
        if (u16(record) != 3 || u16(record + 2) != 1 || u16(map) != 4) continue;
        size_t segments = u16(map + 6) / 2;
        size_t ends = map + 14;
        size_t starts = ends + 2 * segments + 2;
        size_t deltas = starts + 2 * segments;
        size_t ranges = deltas + 2 * segments;
        for (size_t s = 0; s < segments; ++s) {
            if (u16(ends + 2 * s) < codePoint || u16(starts + 2 * s) > codePoint) continue;
            uint16_t delta = u16(deltas + 2 * s);
            uint16_t range = u16(ranges + 2 * s);
            if (range == 0) return static_cast<uint16_t>(codePoint + delta);
            size_t at = ranges + 2 * s + range + 2 * (codePoint - u16(starts + 2 * s));
            uint16_t glyph = u16(at);
            return glyph == 0 ? 0 : static_cast<uint16_t>(glyph + delta);
        }
    }
    return 0;
}

// The music's notes all end inside the loop, so it wraps from silence into silence.
TEST(Sounds, MusicLoopsFromSilenceIntoSilence) {
    sf::InputSoundFile file;
    ASSERT_TRUE(file.openFromFile((ressources / "music.wav").string()));
    std::vector<sf::Int16> samples(file.getSampleCount());
    ASSERT_EQ(file.read(samples.data(), samples.size()), samples.size());
    constexpr size_t hundredth = 22050 / 100;
    for (size_t i = samples.size() - hundredth; i < samples.size(); ++i)
        ASSERT_LT(std::abs(samples[i]), 64) << "sample " << i << " of " << samples.size();
    EXPECT_LT(std::abs(samples.front() - samples.back()), 64) << "a jump where the loop wraps";
}

TEST(Font, OpensAndHoldsTheLettersOfTheFrenchTexts) {
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile((ressources / "FORCEDSQUARE.ttf").string()));
    std::string bytes = fileBytes(ressources / "FORCEDSQUARE.ttf");
    std::set<uint16_t> glyphs;
    for (uint32_t c : {0xE9u, 0xE8u, 0xEAu, 0xE0u, 0xE7u, uint32_t('e'), uint32_t('a'), uint32_t('c')}) {
        uint16_t glyph = glyphIndex(bytes, c);
        EXPECT_NE(glyph, 0) << "U+" << std::hex << c;
        glyphs.insert(glyph);
    }
    EXPECT_EQ(glyphs.size(), 8u) << "accented letters drawn as their plain letter";
    // A code point the font surely lacks maps to no glyph: the reader is not fooled.
    EXPECT_EQ(glyphIndex(bytes, 0x0F00), 0);
}

// Twice the same bytes, and nothing else in the folder touched: rebuilding never loses
// a player's save file.
TEST(ResourceMaker, WritesTheSameBytesAndOnlyItsOwnFiles) {
    fs::path folder = fs::temp_directory_path() / ("velmora-resources-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string save = "1 0 1 0 3 12\n";
    std::ofstream(folder / "save.sav") << save;
    std::string command = std::string("\"") + VELMORA_RESOURCES_TOOL + "\" \"" + folder.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::set<std::string> written;
    for (const auto& entry : fs::directory_iterator(folder)) written.insert(entry.path().filename());
    std::set<std::string> expected(std::begin(generatedFiles), std::end(generatedFiles));
    expected.insert("save.sav");
    EXPECT_EQ(written, expected);
    EXPECT_EQ(fileBytes(folder / "save.sav"), save);
    for (const char* name : generatedFiles)
        EXPECT_TRUE(fileBytes(folder / name) == fileBytes(ressources / name)) << name;
    fs::remove_all(folder);
}

} // namespace
