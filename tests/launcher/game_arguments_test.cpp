#include "game_arguments.h"

#include <gtest/gtest.h>

namespace velmora::launcher {
namespace {

TEST(GameArguments, OnlyTheRelativePathAfterPlayOrEditIsAnchored) {
    using Args = std::vector<std::string>;
    const struct {
        Args given;
        Args expected;
    } cases[] = {
        {{"velmora"}, {"velmora"}},
        {{"velmora", "--play", "pack"}, {"velmora", "--play", "/home/p/pack"}},
        {{"velmora", "--play", "../a b.lvl"}, {"velmora", "--play", "/home/p/../a b.lvl"}},
        {{"velmora", "--play", "/abs/x.lvl"}, {"velmora", "--play", "/abs/x.lvl"}},
        {{"velmora", "--edit", "mine.lvl"}, {"velmora", "--edit", "/home/p/mine.lvl"}},
        {{"velmora", "--help", "pack"}, {"velmora", "--help", "pack"}},
        {{"velmora", "--play"}, {"velmora", "--play"}},
    };
    for (const auto& c : cases) EXPECT_EQ(argumentsForGame(c.given, "/home/p"), c.expected);
    EXPECT_EQ(argumentsForGame({"velmora", "--play", "pack"}, ""), (Args{"velmora", "--play", "pack"}));
}

} // namespace
} // namespace velmora::launcher
