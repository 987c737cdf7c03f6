/*
 * Pins the generator down from its random numbers to its finished levels. Fixed seeds must give
 * fixed draws, equal requests must give equal level text, and a level read back from its text must
 * match the one generated. In the read-back test the kind lists go through parseKinds before they
 * reach generateLevel; the last test covers what that step refuses and how it normalises what it
 * accepts.
 */
#include "generator/generator.h"

#include "generator/random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::generator {
namespace {

TEST(Random, GivesTheSameNumbersEverywhere) {
    // xoshiro256** seeded by SplitMix64, pinned: a change here changes every generated level.
    Random random(42);
    EXPECT_EQ(random.next(), 0x15780B2E0C2EC716ull);
    EXPECT_EQ(random.next(), 0x6104D9866D113A7Eull);
    Random bounded(7);
    std::vector<int> draws;
    for (int i = 0; i < 6; ++i) draws.push_back(bounded.below(10));
    EXPECT_EQ(draws, (std::vector<int>{4, 4, 8, 4, 4, 1}));
}

TEST(Generator, TheSameRequestGivesTheSameBytes) {
    // Two requests name no kinds and the third names four, so both forms of request are covered.
    const std::vector<std::pair<int, std::optional<KindSet>>> requests{
        {1, std::nullopt}, {2, std::nullopt}, {3, KindSet("o>vT")}};
    for (const auto& [band, kinds] : requests) {
        const Request request{.seed = 42, .band = band, .kinds = kinds};
        const Generation first = generateLevel(request);
        const Generation second = generateLevel(request);
        ASSERT_TRUE(first.level) << band;
        ASSERT_TRUE(second.level) << band;
        EXPECT_EQ(first.level->text, second.level->text) << band;
        // Equal counts show that both runs also went through as many candidates, not merely that
        // they ended on the same text.
        EXPECT_EQ(first.candidates, second.candidates) << band;
        const Generation other = generateLevel({.seed = 43, .band = band, .kinds = kinds});
        ASSERT_TRUE(other.level);
        EXPECT_NE(first.level->text, other.level->text) << band;
    }
}

TEST(Generator, LevelsHoldTheKindsAskedAndReadBackWhole) {
    const std::vector<std::string> kindLists{"o", "op", "o>v", "oi", "oT", "og", "oKD", "ox", "oh"};
    for (const std::string& list : kindLists) {
        const KindParse parsed = parseKinds(list);
        ASSERT_TRUE(parsed.kinds) << list;
        const Generation generation = generateLevel({.seed = 5, .band = 2, .kinds = parsed.kinds});
        ASSERT_TRUE(generation.level) << list;
        // The text goes through the file reader, so a mismatch between what is written and what is
        // read shows up here.
        const LevelReading reading = readLevelFile(generation.level->text);
        EXPECT_TRUE(reading.faults.empty()) << list << "\n" << generation.level->text;
        EXPECT_EQ(reading.level, generation.level->level) << list;
        // Equality works both ways: no kind asked for may be absent, and no other may appear.
        EXPECT_EQ(kindsIn(reading.level.codes), *parsed.kinds) << list;
        // Only the list with T may yield a teleporter entry, and then exactly one.
        EXPECT_EQ(reading.level.teleporters.size(), list == "oT" ? 1u : 0u) << list;
    }
}

TEST(Generator, SaysSoWhenNoCandidatePasses) {
    GeneratorLimits limits;
    limits.candidates = 3;
    limits.budgets.shortestBoards = 1;  // no level is proven within one board
    const Generation generation = generateLevel({.seed = 1, .band = 1, .kinds = std::nullopt}, limits);
    EXPECT_FALSE(generation.level);
    // All candidates fail, so the count reported equals the limit.
    EXPECT_EQ(generation.candidates, 3);
}

TEST(KindLists, RefuseWhatNoLevelCanBeMadeOf) {
    // The sentences are fragments, looked for anywhere in the refusal.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"", "--kinds needs at least one tile kind"},
        {"o2", "The level legend has no character '2'."},
        {"o#", "'#' is no tile kind"},
        {"i", "a level needs plain floors"},
        {"oK", "the key 'K' needs a door of its letter"},
        {"oH", "a door 'H' or 'I' needs its key 'L'"},
        {"oq", "'q' stands where a loop"},
        {"opr", "'r' stands where a loop of 'q'"},
    };
    for (const auto& [list, sentence] : refused) {
        const KindParse parsed = parseKinds(list);
        EXPECT_FALSE(parsed.kinds) << list;
        EXPECT_NE(parsed.refusal.find(sentence), std::string::npos) << list << ": " << parsed.refusal;
    }
    // The repeated o is dropped and the typed order is not kept: "v>opo" comes back as "op>v".
    const KindParse parsed = parseKinds("v>opo");
    ASSERT_TRUE(parsed.kinds);
    EXPECT_EQ(parsed.kinds->characters(), "op>v");
}

} // namespace
} // namespace velmora::generator
