#include "app/editor/editor_session.h"

#include "support/scratch_folder.h"

#include "app/editor/editor_wording.h"
#include "levels/folder/level_saving.h"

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
    editor::open(file_, {}, false);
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
    editor::open(gone, {}, false);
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
    editor::open(file_, readLevelText(file_), false);
    typeText(kRoom);
    editor::keepOnClose();
    EXPECT_EQ(contentsOf(file_), "; an old level\n");
    EXPECT_EQ(contentsOf(keptDraftPathOf(file_)), editor::draft().text());
    EXPECT_EQ(contentsOf(keptDraftPathOf(file_)).rfind("; an old level\n", 0), 0u) << "the comment kept";
}

TEST_F(EditorSession, AFileThatCouldNotBeReadIsNeverSavedOver) {
    std::ofstream(file_) << "the player's level, unreadable to the game\n";
    const Sentence why{"cannot be read: Permission denied", frenchText("illisible : permission refus\xE9" "e")};
    editor::open(file_, {std::nullopt, why, std::nullopt}, false);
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
    editor::open(file_, {}, false);
    editor::keepOnClose();
    EXPECT_FALSE(fs::exists(keptDraftPathOf(file_)));
}

TEST_F(EditorSession, AFileWithFaultsOpensAndShowsItsFirstFault) {
    std::ofstream(file_) << "name: Salle\n" << kRoom.substr(0, 30) << "\n";
    editor::open(file_, readLevelText(file_), false);
    EXPECT_EQ(editor::draft().level().name, "Salle");
    const editor::StatusLine line = editor::status(Language::English, editor::Clock::now());
    EXPECT_EQ(line.tone, editor::Tone::Fault);
    EXPECT_EQ(line.text.rfind("room.lvl:3:1:", 0), 0u) << line.text;
}

std::string roomFile(const std::string& headers, const std::string& after = "") {
    std::string text = headers;
    for (int row = 0; row < kRows; ++row) {
        const bool inRoom = row >= 1 && row <= 3;
        std::string line = inRoom ? kRoom.substr(static_cast<std::size_t>(row - 1) * 30, 30) : "";
        text += line + std::string(30 - line.size(), '.') + "\n";
    }
    return text + after;
}

void writeFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

std::string statusText() { return editor::status(Language::English, editor::Clock::now()).text; }

// Comments and headers the editor does not know stay where they stood, at the first save,
// without a question.
TEST_F(EditorSession, ASaveKeepsTheLinesTheEditorDoesNotOwn) {
    writeFile(file_, roomFile("; by Ada\nname: Salle\nauthor: Ada\n", "\n; the end\n"));
    editor::open(file_, readLevelText(file_), false);
    editor::typeCharacter('x');  // row 1, column 0: an endless floor in the wall's place
    editor::save();
    EXPECT_FALSE(editor::prompt());
    std::string expected = roomFile("; by Ada\nname: Salle\nauthor: Ada\n", "\n; the end\n");
    expected[expected.find("####")] = 'x';
    EXPECT_EQ(contentsOf(file_), expected);
}

// What the file held and the editor cannot keep is asked about at the first save, named
// with its line: Escape keeps the file as it was (and asks again next time), Return drops it.
TEST_F(EditorSession, TheFirstSaveAsksBeforeDroppingWhatTheEditorCannotKeep) {
    std::string binary = "\x7F" "ELF\x02\x01\x01";
    for (int i = 0; i < 400; ++i) binary += static_cast<char>(i % 9 == 8 ? '\n' : 0x80 + i % 120);
    const struct {
        std::string text;
        std::string said;
    } cases[] = {
        {roomFile("; rows past the grid\n", "#...\n"), "rows past the 20th (line 22)"},
        {roomFile("name: Salle\n").replace(12 + 31 * 2, 0, "oo"), "columns past the 30th (line 4)"},
        {binary, "bytes that are not text (line 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        writeFile(file_, c.text);
        editor::open(file_, readLevelText(file_), false);
        editor::save();
        ASSERT_TRUE(editor::prompt());
        EXPECT_EQ(editor::prompt()->kind, EditorPromptKind::Drop);
        EXPECT_NE(statusText().find(c.said), std::string::npos) << statusText();
        EXPECT_EQ(editor::status(Language::French, editor::Clock::now()).tone, editor::Tone::Warning);
        editor::escape();
        EXPECT_EQ(contentsOf(file_), c.text);
        editor::save();
        ASSERT_TRUE(editor::prompt()) << "asked again";
        editor::confirm();
        EXPECT_FALSE(editor::prompt());
        EXPECT_EQ(contentsOf(file_), editor::draft().text());
        editor::typeCharacter('#');
        editor::save();
        EXPECT_FALSE(editor::prompt()) << "once agreed, later saves do not ask";
        editor::close();
    }
}

// Two editors on one file: a save after another program wrote it asks first, for a file
// read and for a new one another program made meanwhile.
TEST_F(EditorSession, ASaveOverAnotherProgramsWriteAsksFirst) {
    for (const bool existed : {true, false}) {
        SCOPED_TRACE(existed ? "a file read" : "a new file");
        fs::remove(file_);
        if (existed) writeFile(file_, roomFile("name: Mine\n"));
        editor::open(file_, readLevelText(file_), false);
        editor::typeCharacter('x');
        const std::string theirs = roomFile("name: Theirs, a longer name\n");
        writeFile(file_, theirs);
        editor::save();
        ASSERT_TRUE(editor::prompt());
        EXPECT_EQ(editor::prompt()->kind, EditorPromptKind::Overwrite);
        EXPECT_NE(statusText().find("Another program changed room.lvl"), std::string::npos) << statusText();
        editor::escape();
        EXPECT_EQ(contentsOf(file_), theirs);
        EXPECT_TRUE(editor::draft().dirty());
        editor::save();
        ASSERT_TRUE(editor::prompt()) << "asked again";
        editor::confirm();
        EXPECT_EQ(contentsOf(file_), editor::draft().text());
        EXPECT_FALSE(editor::draft().dirty());
        editor::typeCharacter('#');
        editor::save();
        EXPECT_FALSE(editor::prompt()) << "its own save is no other program's";
        editor::close();
    }
}

// Leaving with Return saves; a question on the way is answered before the editor leaves.
TEST_F(EditorSession, LeavingThroughAQuestionLeavesOnlyOnceSaved) {
    writeFile(file_, roomFile("", "####\n"));
    editor::open(file_, readLevelText(file_), false);
    editor::typeCharacter('x');
    editor::escape();
    editor::confirm();  // save and leave
    ASSERT_TRUE(editor::prompt());
    EXPECT_EQ(editor::prompt()->kind, EditorPromptKind::Drop);
    editor::escape();
    EXPECT_TRUE(editor::isOpen()) << "no save, no leaving";
    editor::escape();
    editor::confirm();
    editor::confirm();
    EXPECT_FALSE(editor::isOpen());
    EXPECT_NE(contentsOf(file_).find("\nx###"), std::string::npos);
}

// The key that closes the help types its character a moment later: it paints nothing.
TEST_F(EditorSession, TheKeyThatClosesTheHelpPaintsNothing) {
    editor::open(file_, {}, false);
    editor::dropTypedTextOfThisKey();
    editor::typeCharacter('o');
    EXPECT_EQ(editor::draft().codeAt(cellAt(0, 1)), tile::Background);
    editor::update(editor::Clock::now(), false);  // the next frame
    editor::typeCharacter('o');
    EXPECT_EQ(editor::draft().codeAt(cellAt(0, 1)), tile::Floor);
}

TEST_F(EditorSession, LeavingWithUnsavedEditsAsksFirst) {
    editor::open(file_, {}, false);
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
    editor::open(file_, {}, false);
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

// The keys of a region: Shift + arrows in a row stretch one rectangle (one undo), Ctrl+C and
// Ctrl+X need a selection (Ctrl+C without one does nothing at all), Ctrl+V says when
// nothing was copied, Escape lets a selection go before it would leave, and a shift that
// would take a tile off rows 1 to 18 is refused with a sentence.
TEST_F(EditorSession, RegionsAreDrawnCopiedAndShiftedByKeys) {
    editor::open(file_, {}, false);
    editor::typeCharacter('#');
    editor::moveCursor(Direction::Left);
    const LevelFile before = editor::draft().level();
    for (int i = 0; i < 3; ++i) editor::stretchRectangle(Direction::Right);
    editor::stretchRectangle(Direction::Down);
    editor::stretchRectangle(Direction::Left);
    editor::endKeyGesture();
    EXPECT_EQ(editor::draft().codeAt(cellAt(2, 2)), tile::Wall);
    EXPECT_EQ(editor::draft().codeAt(cellAt(3, 2)), tile::Background) << "shrunk back";
    editor::undo();
    EXPECT_EQ(editor::draft().level(), before) << "the rectangle is one edit";
    editor::redo();

    const auto statusNow = [] { return editor::status(Language::English, editor::Clock::now()).text; };
    // Ctrl+C with nothing selected copies the level's code, refused while the drawing has a
    // problem (here: no start); Ctrl+X with nothing selected does nothing.
    editor::typeCharacter(0x03);
    EXPECT_NE(statusNow().find("No code yet"), std::string::npos) << statusNow();
    const std::string afterCopy = statusNow();
    editor::typeCharacter(0x18);
    EXPECT_EQ(statusNow(), afterCopy) << "nothing to cut";
    editor::typeCharacter(0x16);  // Ctrl+V
    EXPECT_NE(statusNow().find("Nothing copied yet"), std::string::npos) << statusNow();

    editor::stretchSelection(Direction::Right);  // from (2, 2) over (3, 2)
    editor::endKeyGesture();
    ASSERT_TRUE(editor::draft().selection());
    editor::typeCharacter(0x03);
    EXPECT_NE(statusNow().find("Copied 2 x 1"), std::string::npos) << statusNow();
    editor::moveCursor(Direction::Down);
    editor::typeCharacter(0x16);
    EXPECT_EQ(editor::draft().codeAt(cellAt(3, 3)), tile::Wall);
    EXPECT_EQ(editor::draft().selection(), (Region{3, 3, 4, 3})) << "the pasted copy is selected";
    editor::escape();
    EXPECT_FALSE(editor::draft().selection());
    EXPECT_FALSE(editor::prompt()) << "the first Escape only lets the selection go";

    editor::shiftDrawing(Direction::Down);
    EXPECT_EQ(editor::draft().codeAt(cellAt(0, 1)), tile::Background);
    EXPECT_EQ(editor::draft().codeAt(cellAt(0, 2)), tile::Wall);
    editor::shiftDrawing(Direction::Up);
    EXPECT_EQ(editor::draft().codeAt(cellAt(0, 1)), tile::Wall);
    EXPECT_EQ(statusNow().find("Not moved"), std::string::npos) << statusNow();
    editor::shiftDrawing(Direction::Up);
    EXPECT_EQ(editor::draft().codeAt(cellAt(0, 1)), tile::Wall) << "row 1 is as high as a tile goes";
    EXPECT_NE(statusNow().find("Not moved"), std::string::npos) << statusNow();
    editor::confirm();  // Return: the next row, at the column the cursor was last put on
    EXPECT_EQ(editor::draft().cursor(), cellAt(3, 4));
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
    // The lines a save keeps as they stood, which the reader finds fault with.
    const LevelReading kept = readLevelFile("author: Ada\nname: A\nname: B\n" + std::string(1001, 'x') + ":\n" +
                                            writeLevelFile(empty.level()) + "moves: 3\n");
    for (const LevelFault& fault : LevelDraft(kept.level, kept.layout).problems()) faults.push_back(fault);
    ASSERT_GE(faults.size(), 12u);
    for (const LevelFault& fault : faults) {
        const std::string french = problemSentence(Language::French, fault);
        EXPECT_EQ(french.find(fault.sentence), std::string::npos) << fault.sentence;
    }
}

} // namespace
} // namespace velmora
