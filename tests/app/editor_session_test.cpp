#include "app/editor_session.h"

#include "support/scratch_folder.h"

#include "app/editor_wording.h"
#include "levels/level_saving.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

void typeText(const std::string& text) {
    for (const char c : text) editor::typeCharacter(static_cast<unsigned char>(c));
}

// "####" / "#So#" / "####" on rows 1..3.
const std::string kRoom = "####" + std::string(26, '.') + "#So#" + std::string(26, '.') + "####";

class EditorSession : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = freshTestFolder("velmora_editor");
        file_ = folder_ / "room.lvl";
    }
    void TearDown() override {
        editor::close();
        fs::remove_all(folder_);
    }

    fs::path folder_;
    fs::path file_;
};

TEST_F(EditorSession, CtrlSSavesTheDrawingAsALevelFileTheReaderTakes) {
    editor::open(file_, std::nullopt, false);
    typeText(kRoom);
    EXPECT_TRUE(editor::draft().dirty());
    editor::typeCharacter(0x13);  // Ctrl+S
    EXPECT_FALSE(editor::draft().dirty());
    const LevelReading reading = readLevelFile(contentsOf(file_));
    EXPECT_TRUE(reading.faults.empty());
    EXPECT_EQ(reading.level, editor::draft().level());
    EXPECT_EQ(editor::status(Language::English, editor::Clock::now()).tone, editor::Tone::Good);
}

TEST_F(EditorSession, AFailedSaveSaysWhyAndKeepsEveryEdit) {
    const fs::path gone = folder_ / "gone" / "room.lvl";
    editor::open(gone, std::nullopt, false);
    typeText(kRoom);
    const LevelFile drawn = editor::draft().level();
    editor::save();
    const editor::StatusLine line = editor::status(Language::English, editor::Clock::now());
    EXPECT_EQ(line.tone, editor::Tone::Fault);
    EXPECT_EQ(line.text.rfind("Not saved", 0), 0u) << line.text;
    EXPECT_TRUE(editor::draft().dirty());
    EXPECT_EQ(editor::draft().level(), drawn);
    editor::typeCharacter(0x1A);  // Ctrl+Z still has the history
    EXPECT_NE(editor::draft().level(), drawn);
}

TEST_F(EditorSession, ACloseWithUnsavedEditsKeepsThemBesideTheFile) {
    std::ofstream(file_) << "; an old level\n";
    editor::open(file_, contentsOf(file_), false);
    typeText(kRoom);
    editor::keepOnClose();
    EXPECT_EQ(contentsOf(file_), "; an old level\n");
    EXPECT_EQ(contentsOf(keptDraftPathOf(file_)), writeLevelFile(editor::draft().level()));
}

TEST_F(EditorSession, AFileThatCouldNotBeReadIsNeverSavedOver) {
    std::ofstream(file_) << "the player's level, unreadable to the game\n";
    const Sentence why{"cannot be read: Permission denied", frenchText("illisible : permission refus\xE9" "e")};
    editor::open(file_, std::nullopt, false, why);
    typeText(kRoom);
    editor::save();
    EXPECT_EQ(editor::status(Language::English, editor::Clock::now()).tone, editor::Tone::Fault);
    // Said in the interface's language, in the font's letters.
    EXPECT_NE(editor::status(Language::English, editor::Clock::now()).text.find("Permission denied"), std::string::npos);
    EXPECT_NE(editor::status(Language::French, editor::Clock::now()).text.find("illisible : permission refus\xE9" "e"),
              std::string::npos);
    EXPECT_EQ(contentsOf(file_), "the player's level, unreadable to the game\n");
    EXPECT_TRUE(editor::draft().dirty());
}

TEST_F(EditorSession, ACloseWithNothingUnsavedWritesNothing) {
    editor::open(file_, std::nullopt, false);
    editor::keepOnClose();
    EXPECT_FALSE(fs::exists(keptDraftPathOf(file_)));
}

TEST_F(EditorSession, AFileWithFaultsOpensAndShowsItsFirstFault) {
    std::ofstream(file_) << "name: Salle\n" << kRoom.substr(0, 30) << "\n";
    editor::open(file_, contentsOf(file_), false);
    EXPECT_EQ(editor::draft().level().name, "Salle");
    const editor::StatusLine line = editor::status(Language::English, editor::Clock::now());
    EXPECT_EQ(line.tone, editor::Tone::Fault);
    EXPECT_EQ(line.text.rfind("room.lvl:3:1:", 0), 0u) << line.text;
}

// The key that closes the help types its character a moment later: it paints nothing.
TEST_F(EditorSession, TheKeyThatClosesTheHelpPaintsNothing) {
    editor::open(file_, std::nullopt, false);
    editor::dropTypedTextOfThisKey();
    editor::typeCharacter('o');
    EXPECT_EQ(editor::draft().codeAt(cellAt(0, 1)), tile::Background);
    editor::update(editor::Clock::now(), false);  // the next frame
    editor::typeCharacter('o');
    EXPECT_EQ(editor::draft().codeAt(cellAt(0, 1)), tile::Floor);
}

TEST_F(EditorSession, LeavingWithUnsavedEditsAsksFirst) {
    editor::open(file_, std::nullopt, false);
    editor::typeCharacter('#');
    editor::escape();
    ASSERT_TRUE(editor::prompt());
    EXPECT_EQ(editor::prompt()->kind, EditorPromptKind::Leave);
    editor::typeCharacter('o');  // the question takes no text, and paints nothing
    editor::escape();            // stay
    EXPECT_TRUE(editor::isOpen());
    EXPECT_FALSE(editor::prompt());
    EXPECT_EQ(editor::draft().codeAt(cellAt(1, 1)), tile::Background);
    editor::escape();
    editor::discard();
    EXPECT_FALSE(editor::isOpen());
    EXPECT_FALSE(fs::exists(file_));
}

TEST_F(EditorSession, TheNameAndTheBudgetAreTypedInPrompts) {
    editor::open(file_, std::nullopt, false);
    editor::askName();
    typeText("Salle ");
    editor::typeCharacter(U'\u00E9');  // é, a letter the font has
    editor::confirm();
    EXPECT_EQ(editor::draft().level().name, "Salle \xE9");
    editor::askMoves();
    typeText("1x2");  // only digits are taken
    editor::confirm();
    EXPECT_EQ(editor::draft().level().moves, 12);
    editor::askMoves();  // the prompt starts from the budget as it is
    editor::rubOut();
    editor::rubOut();
    typeText("0");
    editor::confirm();
    EXPECT_EQ(editor::draft().level().moves, 12) << "past the budget's range: refused";
    editor::askMoves();
    editor::rubOut();
    editor::rubOut();
    editor::confirm();
    EXPECT_EQ(editor::draft().level().moves, -1) << "empty: no budget";
}

// Every problem a drawing can show has its French sentence.
TEST(EditorWording, EveryProblemOfADrawingIsSaidInFrench) {
    LevelDraft draft;
    draft.paint(cellAt(3, 0), tile::Wall);                      // top row
    draft.paint(cellAt(3, kRows - 1), tile::Wall);              // bottom row
    draft.paint(cellAt(0, 5), tile::Floor);                     // on the edge
    draft.paint(cellAt(5, 5), tile::Floor);                     // not closed in
    draft.paint(cellAt(8, 5), tile::OccupiedFloor);
    draft.paint(cellAt(10, 5), tile::OccupiedFloor);            // a second start
    draft.paint(cellAt(12, 5), tile::TeleporterFirst);
    draft.paint(cellAt(14, 5), tile::TeleporterFirst);
    draft.pairTeleporters(cellAt(12, 5), cellAt(20, 9));        // no teleporter there
    LevelFile twice = draft.level();
    twice.teleporters.push_back({cellAt(12, 5), cellAt(14, 5)});  // already paired
    LevelDraft paired(twice);
    std::vector<LevelFault> faults = paired.problems();
    LevelDraft empty;
    for (const LevelFault& fault : empty.problems()) faults.push_back(fault);  // no start
    ASSERT_GE(faults.size(), 8u);
    for (const LevelFault& fault : faults) {
        const std::string french = problemSentence(Language::French, fault);
        EXPECT_EQ(french.find(fault.sentence), std::string::npos) << fault.sentence;
    }
}

} // namespace
} // namespace velmora
