/*
 * Checks what the menu's entries say and what choosing an option does to the settings, the window
 * and the shown level name. The fixture resets the shared state and then does the start-up steps,
 * which fill menuEntries from the settings. Tests that change the settings directly have to run
 * those steps again, while tests that choose an entry rely on the activation itself to update the
 * texts.
 */
#include "app/screens/menu.h"

#include "app/run/process_state.h"
#include "core/game_state.h"
#include "levels/builtin/catalogue.h"
#include "levels/format/level_file.h"
#include "player/level_flow.h"
#include "player/progress.h"
#include "player/settings.h"

#include "fake_window.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace velmora {
namespace {

using testing::FakeWindow;

using Texts = std::array<std::string, kMenuEntryCount>;

// Returns a copy, so a snapshot taken before a language switch can be compared with the texts
// after it.
Texts shownTexts() { return menuEntries; }

// Refers to the live entry, so its text changes with the next choice; take shownTexts to keep one.
const std::string& entryText(MenuEntry entry) {
    return menuEntries[static_cast<std::size_t>(entry)];
}

class MenuOptions : public ::testing::Test {
protected:
    static void SetUpTestSuite() { buildLevelTables(); }
    void SetUp() override {
        resetProcessState();
        startUp();
    }
    void TearDown() override {
        resetProcessState();
    }
    void startUp() {
        applySettingsToMenu();
        setResolution(window_);
    }
    // Sets the cursor directly instead of moving it, so the bar stays where it was and no select
    // sound is involved.
    MenuOutcome choose(MenuEntry entry) {
        menuCursor = static_cast<int32_t>(entry);
        return activateMenuEntry(window_);
    }
    FakeWindow window_;
};

struct StartUpCase {
    const char* name;
    Settings settings;
    Texts texts;
};

void PrintTo(const StartUpCase& c, std::ostream* out) { *out << c.name; }

// MenuOptions is a plain test fixture, so the parameter comes in through WithParamInterface, which
// lets TEST_P keep the same set-up and helpers.
class MenuTexts : public MenuOptions, public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(MenuTexts, StartUpShowsTheSavedSettingsInTheSavedLanguage) {
    // SetUp has already filled the menu from the default settings, so the start-up steps must run
    // again after this change.
    settings = GetParam().settings;
    startUp();
    EXPECT_EQ(shownTexts(), GetParam().texts);
}

// The settings list alternative colours, keyboard, language and resolution step, in that order.
// Each step adds 120 to the width and 80 to the height: step 2 is 600*400, step 3 is 720*480 and
// step 5 is 960*640. The literal is split after \xE7 because a hex escape takes in every hex digit
// that follows, and the "a" of "ais" is one. The first text is expected even though no progress is
// set, so hiding Continue does not empty its entry.
INSTANTIATE_TEST_SUITE_P(
    Saved, MenuTexts,
    ::testing::Values(
        StartUpCase{"defaults",
                    Settings{},
                    {"Continuer", "Nouvelle partie", "Couleurs : Normale", "Clavier : AZERTY",
                     "Langue : Fran\xE7" "ais", "Resolution : 480*320", "Quitter"}},
        StartUpCase{"french_changed",
                    Settings{true, KeyboardLayout::Qwerty, Language::French, 3},
                    {"Continuer", "Nouvelle partie", "Couleurs : Alternatives",
                     "Clavier : QWERTY", "Langue : Fran\xE7" "ais", "Resolution : 720*480",
                     "Quitter"}},
        StartUpCase{"english_defaults",
                    Settings{false, KeyboardLayout::Azerty, Language::English, 2},
                    {"Resume", "New Game", "Colours : Defaults", "Keyboard : AZERTY",
                     "Language : English", "Resolution : 600*400", "Quit"}},
        StartUpCase{"english_changed",
                    Settings{true, KeyboardLayout::Qwerty, Language::English, 5},
                    {"Resume", "New Game", "Colours : Alternative", "Keyboard : QWERTY",
                     "Language : English", "Resolution : 960*640", "Quit"}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(MenuOptions, OptionsTakeEffectAtOnceWithoutMovingTheBarOrASound) {
    menuCursor = 2;
    const MenuBarPosition bar = menuBarPosition;
    EXPECT_EQ(choose(MenuEntry::Colours), MenuOutcome::Nothing);
    EXPECT_TRUE(settings.alternativeColours);
    EXPECT_EQ(entryText(MenuEntry::Colours), "Couleurs : Alternatives");
    EXPECT_EQ(choose(MenuEntry::Colours), MenuOutcome::Nothing);
    EXPECT_FALSE(settings.alternativeColours);
    EXPECT_EQ(entryText(MenuEntry::Colours), "Couleurs : Normale");

    EXPECT_EQ(choose(MenuEntry::Keyboard), MenuOutcome::Nothing);
    EXPECT_EQ(settings.keyboardLayout, KeyboardLayout::Qwerty);
    EXPECT_EQ(entryText(MenuEntry::Keyboard), "Clavier : QWERTY");
    EXPECT_EQ(choose(MenuEntry::Keyboard), MenuOutcome::Nothing);
    EXPECT_EQ(settings.keyboardLayout, KeyboardLayout::Azerty);
    EXPECT_EQ(entryText(MenuEntry::Keyboard), "Clavier : AZERTY");

    EXPECT_EQ(choose(MenuEntry::Resolution), MenuOutcome::Nothing);
    EXPECT_EQ(settings.resolutionStep, 2);
    EXPECT_EQ(window_.size(), sf::Vector2u(600, 400));
    EXPECT_EQ(entryText(MenuEntry::Resolution), "Resolution : 600*400");

    // The cursor is on 5 only because choose put it there; the bar must still be at its start-up
    // height.
    EXPECT_EQ(menuCursor, 5);
    EXPECT_FLOAT_EQ(menuBarPosition.y, bar.y);
}

// The English text depends on which action wrote it last. Choosing the colours in English writes
// "Alternatives"; switching to French and back writes the entry anew as "Alternative", with the
// setting unchanged throughout.
TEST_F(MenuOptions, TheEnglishColoursEntryReadsAlternativesOnlyWhenChosenThere) {
    choose(MenuEntry::Language);
    choose(MenuEntry::Colours);
    EXPECT_EQ(entryText(MenuEntry::Colours), "Colours : Alternatives");
    choose(MenuEntry::Language);
    EXPECT_EQ(entryText(MenuEntry::Colours), "Couleurs : Alternatives");
    choose(MenuEntry::Language);
    EXPECT_EQ(entryText(MenuEntry::Colours), "Colours : Alternative");
}

// The first French texts come from start-up and the later ones from a switch, so this holds the
// two ways of writing them to the same result. Step 4 keeps reading 840*560 in both languages.
TEST_F(MenuOptions, SwitchingTheLanguageTwiceGivesBackTheStartUpTexts) {
    settings = Settings{true, KeyboardLayout::Qwerty, Language::French, 4};
    startUp();
    const Texts french = shownTexts();

    choose(MenuEntry::Language);
    EXPECT_EQ(settings.language, Language::English);
    const Texts english = shownTexts();
    EXPECT_EQ(english, (Texts{"Resume", "New Game", "Colours : Alternative", "Keyboard : QWERTY",
                              "Language : English", "Resolution : 840*560", "Quit"}));

    choose(MenuEntry::Language);
    EXPECT_EQ(shownTexts(), french);
    choose(MenuEntry::Language);
    EXPECT_EQ(shownTexts(), english);
}

TEST_F(MenuOptions, SwitchingTheLanguageRenamesTheLevelOfProgress) {
    struct Case {
        int32_t progress;
        Language to;
        const char* name;
    };
    // Progress -1 names no level, so the text stays as it was. Index 0 differs by one letter
    // between the languages, "Premier pas" and "Premiers pas", which is enough to show which name
    // was taken.
    for (const Case c : {Case{-1, Language::English, "kept"}, Case{0, Language::English, "Premiers pas"},
                         Case{0, Language::French, "Premier pas"},
                         Case{3, Language::English, "Passage infini"}}) {
        // Choosing the entry toggles the language, so each case starts from the other one to
        // arrive at c.to.
        settings.language = c.to == Language::English ? Language::French : Language::English;
        progress = c.progress;
        levelNameText = "kept";
        choose(MenuEntry::Language);
        EXPECT_EQ(settings.language, c.to);
        EXPECT_EQ(levelNameText, c.name) << "progress " << c.progress;
    }
}

// A pack level left with Escape keeps its own name through a language switch; once the
// board holds another level, the level of progress is named as ever.
TEST_F(MenuOptions, SwitchingTheLanguageNamesAPackLevelLeftOnTheBoard) {
    LevelFile level;
    level.name = "Le mien";
    level.nameEn = "Mine";
    level.codes.fill(29);
    setCustomLevels({level}, {""});
    progress = 3;
    // The pack level counts as left on the board while loadedLevel names it too. Further down only
    // loadedLevel changes to 3, and that alone brings back the built-in name, though lastLeftLevel
    // still points at the pack level.
    lastLeftLevel = kLevelCount;
    loadedLevel = kLevelCount;
    choose(MenuEntry::Language);
    EXPECT_EQ(levelNameText, settings.language == Language::English ? "Mine" : "Le mien");
    loadedLevel = 3;
    choose(MenuEntry::Language);
    EXPECT_EQ(levelNameText, levelName(settings.language, 3));
}

// Activation only reports Quit; acting on it is up to the caller, and no level is started.
TEST_F(MenuOptions, QuitIsLeftToTheAppAndChangesNothing) {
    EXPECT_EQ(choose(MenuEntry::Quit), MenuOutcome::Quit);
    EXPECT_EQ(currentLevel.load(), -1);
}

} // namespace
} // namespace velmora
