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
        // A level code is no path: it goes as typed; a file whose name looks like one is
        // reached through a path that does not begin with the tag.
        {{"velmora", "--play", "vm1-AbC_9"}, {"velmora", "--play", "vm1-AbC_9"}},
        {{"velmora", "--play", "vm12-x"}, {"velmora", "--play", "vm12-x"}},
        {{"velmora", "--play", "./vm1-x"}, {"velmora", "--play", "/home/p/./vm1-x"}},
        {{"velmora", "--play", "vm-x.lvl"}, {"velmora", "--play", "/home/p/vm-x.lvl"}},
        {{"velmora", "--edit", "vm1-x"}, {"velmora", "--edit", "/home/p/vm1-x"}},
    };
    for (const auto& c : cases) EXPECT_EQ(argumentsForGame(c.given, "/home/p"), c.expected);
    EXPECT_EQ(argumentsForGame({"velmora", "--play", "pack"}, ""), (Args{"velmora", "--play", "pack"}));
}

} // namespace
} // namespace velmora::launcher
