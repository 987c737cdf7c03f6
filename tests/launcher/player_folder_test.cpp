/*
 * Builds a throwaway installation on disk and checks how the launcher chooses and fills the
 * player's folder. playerFolder turns two environment values into a path or an error.
 * prepareRessources then links the installed files into Ressources beneath that path and copies
 * the level folder, returning an empty string on success and a sentence on failure. Since it is
 * meant to run at every start, two tests call it twice to show what a later start leaves alone.
 */
#include "player_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velmora::launcher {
namespace {

namespace fs = std::filesystem;

// Each test gets its own root with an installed folder of three files and one subfolder. Tests
// create what they need beneath root, so TearDown clears it all at once.
class PlayerFolderTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velmora-launcher.XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs a writable buffer, and pattern
        // holds the real path afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        installed = root / "installed";
        fs::create_directories(installed);
        // Each file contains its own name, so reading through a link tells which file it leads to.
        for (const char* name : {"tileset.png", "music.wav", "icon.png"}) write(installed / name, name);
        fs::create_directory(installed / "a-folder");
    }
    // remove_all deletes symbolic links without following them, so link targets outside root would
    // stay untouched.
    void TearDown() override { fs::remove_all(root); }

    static void write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
    // A file that cannot be opened reads as an empty string.
    static std::string read(const fs::path& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path root;
    fs::path installed;
};

TEST_F(PlayerFolderTest, FollowsXdgDataHomeThenHome) {
    const std::string home = root.string();
    const std::string missingHome = (root / "gone").string();
    // The c_str() pointers in the table stay valid because home and missingHome outlive it.
    struct Case {
        const char* xdgDataHome;
        const char* home;
        fs::path folder;  // empty when an error is expected
        const char* errorPart;
    } cases[] = {
        {"/srv/data", home.c_str(), "/srv/data/velmora", ""},
        {"/srv/data", nullptr, "/srv/data/velmora", ""},
        {nullptr, home.c_str(), root / ".local/share/velmora", ""},
        {"", home.c_str(), root / ".local/share/velmora", ""},
        {"relative/data", home.c_str(), root / ".local/share/velmora", ""},
        {nullptr, nullptr, {}, "HOME is not set"},
        {nullptr, "", {}, "HOME is not set"},
        {nullptr, missingHome.c_str(), {}, "does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdgDataHome ? c.xdgDataHome : "(unset)") + " / " + (c.home ? c.home : "(unset)"));
        // HOME is passed first and XDG_DATA_HOME second, the reverse of the Case fields. An
        // absolute XDG_DATA_HOME wins even with HOME unset. When it is unset, empty or relative,
        // the folder falls under .local/share in HOME, which must then be set, non-empty and
        // existing.
        PlayerFolder folder = playerFolder({c.home, c.xdgDataHome});
        EXPECT_EQ(folder.path, c.folder);
        if (c.folder.empty()) EXPECT_NE(folder.error.find(c.errorPart), std::string::npos) << folder.error;
        else EXPECT_EQ(folder.error, "");
    }
}

TEST_F(PlayerFolderTest, FirstStartLinksEveryGameFile) {
    // Neither data nor velmora exists yet, so the call has to create both.
    const fs::path folder = root / "data" / "velmora";
    ASSERT_EQ(prepareRessources(installed, folder), "");
    for (const char* name : {"tileset.png", "music.wav", "icon.png"}) {
        const fs::path link = folder / "Ressources" / name;
        EXPECT_TRUE(fs::is_symlink(link)) << name;
        EXPECT_EQ(fs::read_symlink(link), installed / name);
        EXPECT_EQ(read(link), name);
    }
    // A subfolder such as this one gets no link, unlike the files beside it.
    EXPECT_FALSE(fs::exists(folder / "Ressources" / "a-folder"));
}

TEST_F(PlayerFolderTest, LaterStartsKeepThePlayersFilesAndRedoStaleLinks) {
    const fs::path ressources = root / "velmora" / "Ressources";
    fs::create_directories(ressources);
    write(ressources / "save.sav", "AQE3029");
    write(ressources / "records.sav", "mine");
    // A regular file under a shipped name counts as the player's and is kept, while the link made
    // next is redone.
    write(ressources / "icon.png", "the player's own icon");
    // Nothing exists at old-install, so this link dangles, as it would after the installation
    // moved.
    fs::create_symlink(root / "old-install" / "tileset.png", ressources / "tileset.png");
    // An install that ever shipped a save must not overwrite the player's.
    write(installed / "save.sav", "NAF100-1");

    ASSERT_EQ(prepareRessources(installed, root / "velmora"), "");
    ASSERT_EQ(prepareRessources(installed, root / "velmora"), "");  // a second start changes nothing
    EXPECT_EQ(read(ressources / "save.sav"), "AQE3029");
    EXPECT_EQ(read(ressources / "records.sav"), "mine");
    EXPECT_EQ(read(ressources / "icon.png"), "the player's own icon");
    EXPECT_EQ(fs::read_symlink(ressources / "tileset.png"), installed / "tileset.png");
    EXPECT_EQ(fs::read_symlink(ressources / "music.wav"), installed / "music.wav");
}

// The sample pack is the player's own once copied: the next start neither puts back what
// they deleted nor overwrites what they changed.
TEST_F(PlayerFolderTest, TheLevelFolderIsCopiedOnceThenLeftToThePlayer) {
    fs::create_directories(installed / "levels" / "sample");
    write(installed / "levels" / "sample" / "1-a.lvl", "shipped a");
    write(installed / "levels" / "sample" / "2-b.lvl", "shipped b");
    const fs::path levels = root / "velmora" / "Ressources" / "levels";

    ASSERT_EQ(prepareRessources(installed, root / "velmora"), "");
    // A link at either level would let the player's edits reach the installed files, so the folder
    // and its files must be real copies.
    EXPECT_FALSE(fs::is_symlink(levels));
    EXPECT_FALSE(fs::is_symlink(levels / "sample" / "1-a.lvl"));
    EXPECT_EQ(read(levels / "sample" / "1-a.lvl"), "shipped a");
    EXPECT_EQ(read(levels / "sample" / "2-b.lvl"), "shipped b");

    // One file is changed and the other deleted, so the second start would reveal both overwriting
    // and restoring.
    write(levels / "sample" / "1-a.lvl", "edited by the player");
    fs::remove(levels / "sample" / "2-b.lvl");
    ASSERT_EQ(prepareRessources(installed, root / "velmora"), "");
    EXPECT_EQ(read(levels / "sample" / "1-a.lvl"), "edited by the player");
    EXPECT_FALSE(fs::exists(levels / "sample" / "2-b.lvl"));
}

TEST_F(PlayerFolderTest, FailuresSaySoInOneSentence) {
    // A regular file sits where a parent folder is needed, so a-file/velmora cannot be created
    // whatever the permissions.
    write(root / "a-file", "");
    struct Case {
        fs::path installed;
        fs::path folder;
        std::string errorPart;
    } cases[] = {
        {installed, root / "a-file" / "velmora", "cannot keep your progress in " + (root / "a-file" / "velmora").string()},
        {root / "not-installed", root / "velmora", "the game files are missing"},
    };
    for (const Case& c : cases) {
        std::string error = prepareRessources(c.installed, c.folder);
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        EXPECT_EQ(error.back(), '.');
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

// A link planted as the player's folder or as its Ressources would lead the links and the
// save into whatever folder it names: refused, and nothing lands there.
TEST_F(PlayerFolderTest, ALinkedPlayerFolderOrRessourcesIsRefused) {
    for (const bool linkedRessources : {false, true}) {
        SCOPED_TRACE(linkedRessources ? "Ressources a link" : "player folder a link");
        const fs::path decoy = root / "decoy";
        const fs::path folder = root / "velmora";
        // Both paths are cleared so that each round starts from an empty decoy and without the
        // previous round's folder.
        fs::remove_all(decoy);
        fs::remove_all(folder);
        fs::create_directory(decoy);
        if (linkedRessources) {
            // Here the player folder is real and only the level below it is a link, so a check of
            // the outer folder alone would miss it.
            fs::create_directory(folder);
            fs::create_directory_symlink(decoy, folder / "Ressources");
        } else {
            fs::create_directory_symlink(decoy, folder);
        }
        const std::string error = prepareRessources(installed, folder);
        EXPECT_NE(error.find("is a link"), std::string::npos) << error;
        EXPECT_EQ(error.back(), '.');
        EXPECT_TRUE(fs::is_empty(decoy)) << "something was written into the decoy";
        // Removes the link itself, not the decoy it points to.
        fs::remove(linkedRessources ? folder / "Ressources" : folder);
    }
}

} // namespace
} // namespace velmora::launcher
