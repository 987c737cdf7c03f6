// Level codes: every shipped level travels as a short code and comes back the same; codes
// given out keep decoding to the same levels; anything else is refused with one sentence.
#include "levels/builtin/level_data.h"
#include "levels/format/code_bits.h"
#include "levels/format/level_code.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

// The level file as a code carries it: the comment lines stay behind.
std::string withoutComments(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size() - 1);
        const std::string_view line = text.substr(0, end + 1);
        if (!line.starts_with(';')) kept += line;
        text.remove_prefix(end + 1);
    }
    return kept;
}

struct ShippedLevel {
    std::string name;
    std::string text;
};

std::vector<ShippedLevel> shippedLevels() {
    std::vector<ShippedLevel> levels;
    for (const EmbeddedLevelFile& file : builtInLevelFiles) levels.push_back({std::string(file.fileName), std::string(file.text)});
    for (const auto& entry : std::filesystem::directory_iterator(VELMORA_SAMPLE_LEVELS))
        levels.push_back({entry.path().filename().string(), contentsOf(entry.path())});
    return levels;
}

LevelFile levelOf(const std::string& text) {
    LevelReading reading = readLevelFile(text);
    EXPECT_TRUE(reading.faults.empty()) << text;
    return reading.level;
}

TEST(LevelCode, EveryShippedLevelRoundTripsWithinAHundredAndEightyCharacters) {
    const auto levels = shippedLevels();
    ASSERT_EQ(levels.size(), builtInLevelFiles.size() + 3);
    for (const ShippedLevel& shipped : levels) {
        const LevelFile level = levelOf(shipped.text);
        const std::string code = levelCode(level);
        EXPECT_LE(code.size(), 180u) << shipped.name;
        EXPECT_TRUE(code.starts_with(kLevelCodeTag)) << shipped.name;
        EXPECT_TRUE(looksLikeLevelCode(code));
        const LevelCodeReading back = readLevelCode(code);
        ASSERT_TRUE(back.level) << shipped.name << ": " << back.refusal.english;
        EXPECT_EQ(*back.level, level) << shipped.name;
        EXPECT_EQ(writeLevelFile(*back.level), withoutComments(shipped.text)) << shipped.name;
    }
}

// Codes given out by this version: each must keep decoding to the very level it was made
// from, and the game must keep giving the same code for it. The file holds each code, then
// the level file it stands for, then a blank line.
TEST(LevelCode, FixedCodesKeepTheirLevels) {
    const std::string all = contentsOf(VELMORA_FIXED_CODES);
    ASSERT_FALSE(all.empty());
    std::size_t at = 0;
    int codes = 0;
    while (at < all.size()) {
        std::size_t end = all.find("\n\n", at);
        if (end == std::string::npos) end = all.size();
        std::string block = all.substr(at, end - at);
        at = end + 2;
        while (block.ends_with('\n')) block.pop_back();
        if (block.empty()) continue;
        if (block.starts_with('#')) continue;  // the file's own note
        const std::size_t lineEnd = block.find('\n');
        const std::string code = block.substr(0, lineEnd);
        const std::string text = block.substr(lineEnd + 1) + "\n";
        const LevelCodeReading reading = readLevelCode(code);
        ASSERT_TRUE(reading.level) << code << ": " << reading.refusal.english;
        EXPECT_EQ(writeLevelFile(*reading.level), text) << code;
        EXPECT_EQ(levelCode(levelOf(text)), code);
        ++codes;
    }
    EXPECT_GE(codes, 8);
}

// A sound level with everything a code carries: names with letters outside the short
// alphabet, a budget, a teleporter pair, a start.
LevelFile sampleOfEverything() {
    std::string text = "name: T\xC3\xA9l\xC3\xA9port 7 \xE2\x82\xAC\nname.en: Teleport, Or Not?\nmoves: 99\n"
                       "teleport: 5,5 8,5\n";
    for (int row = 0; row < kRows; ++row) {
        std::string line(kColumns, '.');
        if (row == 4 || row == 6) line.replace(3, 7, "#######");
        if (row == 5) line.replace(3, 7, "#STogT#");
        text += line + "\n";
    }
    return levelOf(text);
}

struct Refused {
    const char* label;
    std::string code;
    std::string sentence;  // the English sentence's start
};

TEST(LevelCode, WrongCodesAreRefusedWithOneSentence) {
    const std::string good = levelCode(sampleOfEverything());
    LevelFile noStart = sampleOfEverything();
    for (int32_t& code : noStart.codes)
        if (code == codeOfCharacter('S')) code = *codeOfCharacter('o');
    // Unpacked, the name breaks its line into a budget of its own: the reader would take
    // another level than the one the bits hold.
    LevelFile breaksItsLine = sampleOfEverything();
    breaksItsLine.name = "Two\nmoves: 5";
    breaksItsLine.moves = -1;
    std::string changed = good;
    changed[10] = changed[10] == 'A' ? 'B' : 'A';
    const std::string damaged = "the level code is damaged: a character";
    const std::string noLevel = "the level code is damaged: it does not hold a level";
    const std::vector<Refused> cases{
        {"empty", "", "this is not a level code"},
        {"a path", "levels/room.lvl", "this is not a level code"},
        {"tag alone", std::string(kLevelCodeTag), damaged},
        {"another version", "vm2-" + good.substr(4), "this level code is of another version of the game (vm2-)"},
        {"a space inside", good.substr(0, 9) + " " + good.substr(9), "a level code holds only letters, digits, '-' and '_': its character 10 is"},
        {"a dot inside", good.substr(0, 9) + "." + good.substr(10), "a level code holds only letters, digits, '-' and '_': its character 10 ('.')"},
        {"not ASCII", good + "\xC3\xA9", "a level code holds only letters"},
        {"over-long", std::string(kLevelCodeTag) + std::string(kLongestLevelCode, 'A'), "the level code is too long"},
        {"one character changed", changed, damaged},
        {"cut short", good.substr(0, good.size() - 3), damaged},
        {"cut by one", good.substr(0, good.size() - 1), damaged},
        {"one too many", good + "A", damaged},
        {"doubled", good + good.substr(4), damaged},
        {"sealed bits of no level", sealedLevelCode({0xFF, 0xFF}), noLevel},
        {"sealed nothing", sealedLevelCode({}), damaged},
        {"a padding bit set", sealedLevelCode([&] {
             auto bytes = *code_bits::fromUrlSafe(good.substr(4));
             bytes.resize(bytes.size() - 4);
             bytes.push_back(0x80);
             return bytes;
         }()), noLevel},
        {"a level with no start", levelCode(noStart), "the level in this code cannot be played: the grid has no start 'S'"},
        {"a name that breaks its line", levelCode(breaksItsLine), noLevel},
    };
    for (const Refused& c : cases) {
        const LevelCodeReading reading = readLevelCode(c.code);
        EXPECT_FALSE(reading.level) << c.label;
        EXPECT_TRUE(reading.refusal.english.starts_with(c.sentence)) << c.label << ": " << reading.refusal.english;
        EXPECT_EQ(reading.refusal.english.find('\n'), std::string::npos) << c.label;
        EXPECT_FALSE(reading.refusal.french.empty()) << c.label;
        EXPECT_NE(reading.refusal.french, reading.refusal.english) << c.label;
    }
    // Blanks around a copied code are no part of it.
    const LevelCodeReading spaced = readLevelCode("  " + good + "\r\n");
    ASSERT_TRUE(spaced.level) << spaced.refusal.english;
    EXPECT_EQ(*spaced.level, sampleOfEverything());
}

// The checksum catches every character changed, dropped or added, anywhere in any code.
TEST(LevelCode, EveryOneCharacterChangeIsRefused) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    for (const EmbeddedLevelFile& file : builtInLevelFiles) {
        const std::string code = levelCode(levelOf(std::string(file.text)));
        for (std::size_t at = kLevelCodeTag.size(); at < code.size(); ++at) {
            for (const char other : kAlphabet) {
                if (other == code[at]) continue;
                std::string changed = code;
                changed[at] = other;
                ASSERT_FALSE(readLevelCode(changed).level) << file.fileName << " at " << at << " " << other;
                ASSERT_FALSE(readLevelCode(code.substr(0, at) + other + code.substr(at)).level) << file.fileName;
            }
            ASSERT_FALSE(readLevelCode(code.substr(0, at) + code.substr(at + 1)).level) << file.fileName << " at " << at;
        }
    }
}

// The largest level the reader takes still has a code, under the length the reading
// refuses unread: names of a thousand characters outside the short alphabet, a board with
// no two touching cells alike and every teleporter paired.
TEST(LevelCode, TheLargestLevelFitsUnderTheLongestCode) {
    LevelFile level;
    level.name = std::string(994, '\xE9');
    level.nameEn = std::string(991, '\x80');  // the longest lines the reader takes
    level.moves = 127;
    level.codes.fill(*codeOfCharacter('.'));
    std::vector<int32_t> teleporters;
    for (int row = 1; row < kRows - 1; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const bool edge = row == 1 || row == kRows - 2 || column == 0 || column == kColumns - 1;
            const char tile = edge ? ((row + column) % 2 ? 'c' : '#') : ((row + column) % 2 ? 'T' : 'p');
            level.codes[static_cast<size_t>(cellAt(column, row))] = *codeOfCharacter(tile);
            if (tile == 'T') teleporters.push_back(cellAt(column, row));
        }
    level.codes[static_cast<size_t>(cellAt(2, 2))] = *codeOfCharacter('S');
    for (std::size_t i = 0; i + 1 < teleporters.size(); i += 2) level.teleporters.push_back({teleporters[i], teleporters[i + 1]});
    const auto faults = readLevelFile(writeLevelFile(level)).faults;
    ASSERT_TRUE(faults.empty()) << faultMessage("largest", faults.front());
    const std::string code = levelCode(level);
    EXPECT_LT(code.size(), kLongestLevelCode);
    const LevelCodeReading back = readLevelCode(code);
    ASSERT_TRUE(back.level) << back.refusal.english;
    EXPECT_EQ(*back.level, level);
}

// Mutated codes: whatever comes in gives either one sentence or a level that the reader
// accepts and whose code is exactly what came in; never a crash, never another level. Half
// are sealed again after the change, so that they get past the checksum to the unpacking
// and the reader.
TEST(LevelCode, MutatedCodesGiveALevelOfTheirOwnOrOneSentence) {
    std::vector<std::string> codes;
    for (const EmbeddedLevelFile& file : builtInLevelFiles) codes.push_back(levelCode(levelOf(std::string(file.text))));
    codes.push_back(levelCode(sampleOfEverything()));
    std::mt19937 random(36);
    auto below = [&](std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    auto mutate = [&](std::string text, char (*anyCharacter)(std::mt19937&)) {
        const int changes = 1 + static_cast<int>(below(4));
        for (int k = 0; k < changes; ++k) {
            const std::size_t at = below(text.size() + 1);
            switch (below(6)) {
            case 0: if (at < text.size()) text[at] = anyCharacter(random); break;
            case 1: text.insert(at, 1, anyCharacter(random)); break;
            case 2: if (at < text.size()) text.erase(at, 1 + below(8)); break;
            case 3: text.resize(at); break;
            case 4: text += text.substr(below(text.size())); break;
            default: if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << below(8))); break;
            }
        }
        return text;
    };
    auto anyByte = [](std::mt19937& r) { return static_cast<char>(r() & 0xFF); };
    int levels = 0;
    int refusedByTheReader = 0;
    for (int round = 0; round < 12000; ++round) {
        const std::string& source = codes[below(codes.size())];
        std::string mutated;
        if (round % 2 == 0) {
            mutated = mutate(source, +anyByte);
        } else {
            // The payload's bytes, changed, then sealed with a matching checksum.
            auto bytes = *code_bits::fromUrlSafe(source.substr(kLevelCodeTag.size()));
            bytes.resize(bytes.size() - 4);
            std::string raw(bytes.begin(), bytes.end());
            raw = mutate(raw, +anyByte);
            mutated = sealedLevelCode(std::vector<uint8_t>(raw.begin(), raw.end()));
        }
        const LevelCodeReading reading = readLevelCode(mutated);
        if (!reading.level) {
            ASSERT_FALSE(reading.refusal.english.empty()) << mutated;
            ASSERT_FALSE(reading.refusal.french.empty()) << mutated;
            refusedByTheReader += reading.refusal.english.starts_with("the level in this code cannot be played") ? 1 : 0;
            continue;
        }
        ++levels;
        ASSERT_EQ(levelCode(*reading.level), mutated);
        ASSERT_TRUE(readLevelFile(writeLevelFile(*reading.level)).faults.empty()) << mutated;
    }
    // The changes reached every layer: some bits still make a level (another name, another
    // tile), for which the checks above held, and some a level the reader refuses.
    EXPECT_GT(levels, 0);
    EXPECT_GT(refusedByTheReader, 0);
}

} // namespace
} // namespace velmora
