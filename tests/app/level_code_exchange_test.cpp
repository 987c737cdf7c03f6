// Ctrl+V on the custom-levels screen, apart from the clipboard: a code becomes a new file
// named after its level, never over another; a wrong code writes nothing.
#include "app/custom_levels/level_code_exchange.h"

#include "levels/builtin/level_data.h"
#include "levels/format/level_code.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velmora {
namespace {

namespace fs = std::filesystem;

TEST(LevelCodeExchange, APastedCodeIsSavedByItsNameAndNeverOverAnotherFile) {
    const fs::path folder = freshTestFolder("velmora_paste") / "levels";
    const LevelFile level = readLevelFile(builtInLevelFiles[5].text).level;  // "Ici, deux entrée"
    const std::string code = levelCode(level);

    const PastedLevel first = saveCodedLevel("  " + code + "\n", folder);
    ASSERT_FALSE(first.refusal);
    ASSERT_TRUE(first.saved.save.saved());
    EXPECT_EQ(first.saved.path, folder / "Ici, deux entr\xC3\xA9" "e.lvl");
    EXPECT_EQ(contentsOf(first.saved.path), writeLevelFile(level));
    EXPECT_EQ(first.level, level);

    const PastedLevel second = saveCodedLevel(code, folder);
    ASSERT_TRUE(second.saved.save.saved());
    EXPECT_EQ(second.saved.path, folder / "Ici, deux entr\xC3\xA9" "e-2.lvl");
    EXPECT_EQ(second.hash, first.hash);

    const PastedLevel wrong = saveCodedLevel(code.substr(0, code.size() - 2), folder);
    ASSERT_TRUE(wrong.refusal);
    EXPECT_TRUE(wrong.refusal->english.starts_with("the level code is damaged")) << wrong.refusal->english;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
    fs::remove_all(folder.parent_path());
}

} // namespace
} // namespace velmora
