/*
 * Exercises the level editor's drawing model through its public calls: typing, painting, strokes,
 * rectangles, selections, teleporter pairs, undo and the list of problems. Each test starts from a
 * fresh draft, so no state passes between tests. Two helpers carry most of the later ones: rows of
 * text are typed in through the cursor, and a region is read back as the same kind of text, so
 * expected drawings stand in the test as pictures. A third helper takes the level as it was before
 * an edit and checks that one undo and one redo move exactly between the two states.
 */
#include "levels/folder/level_draft.h"

#include "core/tiles/tile_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// A closed room on rows 1..3: "####" / "#So#" / "####", typed as the player would: the
// start on (1, 2), a floor on (2, 2).
LevelDraft typedRoom() {
    LevelDraft draft;
    // Each typed character advances the cursor one cell, and a row is 30 cells wide: 4 characters
    // of room plus 26 dots fill it, so the next part begins at column 0 of the row below. Changing
    // a part's length without its dots would shear the room.
    for (const char c : std::string("####") + std::string(26, '.') + "#So#" + std::string(26, '.') + "####")
        EXPECT_TRUE(draft.type(c)) << c;
    return draft;
}

TEST(LevelDraft, TypingPaintsSelectsAndMovesOnAsText) {
    LevelDraft draft;
    EXPECT_EQ(draft.cursor(), cellAt(0, 1));
    EXPECT_TRUE(draft.type('#'));
    EXPECT_TRUE(draft.type('i'));
    EXPECT_EQ(draft.codeAt(cellAt(0, 1)), tile::Wall);
    EXPECT_EQ(draft.codeAt(cellAt(1, 1)), tile::Ice);
    EXPECT_EQ(draft.selected(), tile::Ice);
    EXPECT_EQ(draft.cursor(), cellAt(2, 1));
    // A refused character must change nothing, so the cursor is checked again afterwards.
    EXPECT_FALSE(draft.type('z')) << "not in the legend";
    EXPECT_EQ(draft.cursor(), cellAt(2, 1));
}

TEST(LevelDraft, TheCursorWrapsAtARowsEndAndStaysOffTheOuterRows) {
    LevelDraft draft;
    // Column 29 is the last of a row, so typing there carries the cursor to column 0 of the next
    // one.
    draft.placeCursor(cellAt(29, 1));
    draft.type('#');
    EXPECT_EQ(draft.cursor(), cellAt(0, 2));
    draft.placeCursor(cellAt(29, 18));
    draft.type('#');
    EXPECT_EQ(draft.cursor(), cellAt(29, 18)) << "the last drawable cell keeps the cursor";
    draft.moveCursor(Direction::Down);
    EXPECT_EQ(rowOf(draft.cursor()), 18);
    // Row 0 cannot hold the cursor: the row is pulled to 1 while column 3 is kept.
    draft.placeCursor(cellAt(3, 0));
    EXPECT_EQ(draft.cursor(), cellAt(3, 1));
    draft.placeCursor(cellAt(0, 1));
    draft.moveCursor(Direction::Left);
    EXPECT_EQ(draft.cursor(), cellAt(0, 1)) << "the board's edge";
}

TEST(LevelDraft, BackspaceRubsOutWhatWasTyped) {
    LevelDraft draft;
    draft.type('#');
    draft.type('o');
    // After two characters the cursor stands on (2, 1). Rubbing out steps back first and then
    // clears the cell it lands on, so the 'o' goes and the wall before it stays.
    draft.rubOut();
    EXPECT_EQ(draft.cursor(), cellAt(1, 1));
    EXPECT_EQ(draft.codeAt(cellAt(1, 1)), tile::Background);
    EXPECT_EQ(draft.codeAt(cellAt(0, 1)), tile::Wall);
    draft.placeCursor(cellAt(0, 2));
    draft.rubOut();
    EXPECT_EQ(draft.cursor(), cellAt(29, 1)) << "back to the end of the row above";
}

// The saved state is a point in the undo history: three edits follow the save, and undoing all
// three makes the draft count as unchanged again. Names and move counts share that history with
// the tiles.
TEST(LevelDraft, UndoAndRedoWalkEveryEditAndTheSavedStateIsClean) {
    LevelDraft draft;
    draft.type('#');
    draft.markSaved();
    draft.type('o');
    draft.setName("Salle");
    draft.setMoves(12);
    EXPECT_TRUE(draft.dirty());

    ASSERT_TRUE(draft.undo());
    // -1 is the value the move count held before it was set.
    EXPECT_EQ(draft.level().moves, -1);
    ASSERT_TRUE(draft.undo());
    EXPECT_EQ(draft.level().name, "");
    ASSERT_TRUE(draft.undo());
    EXPECT_EQ(draft.codeAt(cellAt(1, 1)), tile::Background);
    EXPECT_FALSE(draft.dirty()) << "back to what was saved";
    // Two of the three undone edits are redone, the tile and the name. The move count stays
    // waiting, so the failing redo further down shows that the new paint dropped it.
    ASSERT_TRUE(draft.redo());
    ASSERT_TRUE(draft.redo());
    EXPECT_EQ(draft.level().name, "Salle");
    EXPECT_TRUE(draft.dirty());

    draft.paint(cellAt(5, 5), tile::Ice);
    EXPECT_FALSE(draft.redo()) << "a new edit forgets what could be redone";
}

TEST(LevelDraft, AStrokeIsOneStepAndAnEditThatChangesNothingIsNone) {
    LevelDraft draft;
    draft.beginStroke();
    // Six cells are painted, columns 2 to 7, and the open stroke gathers them into a single step.
    for (int column = 2; column < 8; ++column) draft.paint(cellAt(column, 4), tile::Wall);
    draft.endStroke();
    // Had this left an empty step, the first undo would take back only that, and the level would
    // not be blank yet.
    draft.paint(cellAt(2, 4), tile::Wall);  // already a wall
    ASSERT_TRUE(draft.undo());
    EXPECT_EQ(draft.level(), blankLevel());
    EXPECT_FALSE(draft.undo());
}

TEST(LevelDraft, ProblemsComeFromTheReaderWithTheirCells) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; an edit that
        // captures a variable would not convert.
        void (*edit)(LevelDraft&);
        const char* sentencePart;
        int cell;  // the cell marked, -1 for none
    };
    const Case cases[] = {
        {"no start", [](LevelDraft& d) { d.paint(cellAt(1, 2), tile::Floor); }, "no start", -1},
        {"two starts", [](LevelDraft& d) { d.paint(cellAt(2, 2), tile::OccupiedFloor); }, "a second start",
         cellAt(2, 2)},
        {"an open edge", [](LevelDraft& d) { d.paint(cellAt(3, 2), tile::Background); }, "not closed in by walls",
         cellAt(2, 2)},
        {"a pair naming no teleporter",
         [](LevelDraft& d) {
             // The room has no teleporter of its own, so one is painted first. The pair's other
             // end, (8, 8), is background, and that empty end is the one marked.
             d.paint(cellAt(2, 2), tile::TeleporterFirst);
             d.pairTeleporters(cellAt(2, 2), cellAt(8, 8));
         },
         "holds no teleporter", cellAt(8, 8)},
        {"a tile in the top row", [](LevelDraft& d) { d.paint(cellAt(4, 0), tile::Wall); }, "the top row",
         cellAt(4, 0)},
    };
    for (const Case& c : cases) {
        LevelDraft draft = typedRoom();
        // The room must start without problems, so that the single one found below comes from the
        // edit.
        ASSERT_TRUE(draft.problems().empty());
        c.edit(draft);
        const auto problems = draft.problems();
        // Fatal on purpose: front() on an empty list would be undefined.
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_NE(problems.front().sentence.find(c.sentencePart), std::string::npos)
            << c.what << ": " << problems.front().sentence;
        EXPECT_EQ(problems.front().cell, c.cell) << c.what;
        // A problem without a place, -1, adds nothing to the marked cells, so "no start" expects
        // an empty list.
        EXPECT_EQ(draft.problemCells(), c.cell < 0 ? std::vector<int>{} : std::vector<int>{c.cell}) << c.what;
    }
}

// Rows `top`..`bottom`, columns `left`..`right` of the drawing as level text.
std::vector<std::string> textOf(const LevelDraft& draft, int left, int top, int right, int bottom) {
    std::vector<std::string> rows;
    for (int row = top; row <= bottom; ++row) {
        std::string line;
        // A code without a character is written '?', which makes the comparison fail visibly
        // instead of dropping a column.
        for (int column = left; column <= right; ++column)
            line += characterOfCode(draft.codeAt(cellAt(column, row))).value_or('?');
        rows.push_back(line);
    }
    return rows;
}

// Types `rows` from (column, row) on, each a line under the one before (Return between).
void typeRows(LevelDraft& draft, int column, int row, const std::vector<std::string>& rows) {
    // Placing the cursor also sets the column that each new line returns to.
    draft.placeCursor(cellAt(column, row));
    for (const std::string& line : rows) {
        for (const char c : line) EXPECT_TRUE(draft.type(c)) << c;
        // This runs after the last row too, so the cursor ends one row below the text: three rows
        // typed from row 3 leave it on row 6.
        draft.newLine();
    }
}

// An edit is one step of undo: undo gives back the drawing before it, redo the one after.
void expectOneStep(LevelDraft& draft, const LevelFile& before, const char* what) {
    const LevelFile after = draft.level();
    // Without a change there would be no step, and the undo below would take back some earlier
    // edit. A fatal failure here leaves only this helper; the calling test goes on.
    ASSERT_NE(after, before) << what << " changed nothing";
    ASSERT_TRUE(draft.undo()) << what;
    EXPECT_EQ(draft.level(), before) << what << ": one undo gives back the drawing before it";
    // The redo also leaves the edit in place, so callers can carry on from the edited drawing.
    ASSERT_TRUE(draft.redo()) << what;
    EXPECT_EQ(draft.level(), after) << what;
}

TEST(LevelDraft, ReturnGoesToTheColumnWhereTypingBegan) {
    LevelDraft draft;
    typeRows(draft, 5, 3, {"####", "#So#", "####"});
    EXPECT_EQ(textOf(draft, 5, 3, 8, 5), (std::vector<std::string>{"####", "#So#", "####"}));
    EXPECT_EQ(draft.cursor(), cellAt(5, 6));
    // From (5, 6) the cursor moves to (6, 6), and typing takes it to (7, 6). The new line then
    // returns to column 6, not to the earlier 5.
    draft.moveCursor(Direction::Right);
    draft.type('#');
    draft.newLine();
    EXPECT_EQ(draft.cursor(), cellAt(6, 7)) << "a cursor moved starts a new column";
    draft.placeCursor(cellAt(2, 18));
    draft.newLine();
    EXPECT_EQ(draft.cursor(), cellAt(2, 18)) << "row 18 is the last drawn";
}

TEST(LevelDraft, ARectangleStretchedAndShrunkIsOneEditOverTheDrawingItFound) {
    LevelDraft draft;
    typeRows(draft, 2, 2, {"iii"});
    const LevelFile before = draft.level();
    draft.beginStroke();
    // Within a stroke each rectangle replaces the one before and is laid over the drawing as the
    // stroke found it. The large one covers the ice on (2..4, 2); once shrunk to columns 1 to 3,
    // the ice on (4, 2) shows again.
    draft.paintRectangle(cellAt(1, 1), cellAt(6, 4), tile::Wall);
    draft.paintRectangle(cellAt(1, 1), cellAt(3, 2), tile::Wall);  // shrunk back
    draft.endStroke();
    EXPECT_EQ(textOf(draft, 0, 1, 7, 4),
              (std::vector<std::string>{".###....", ".###i...", "........", "........"}));
    expectOneStep(draft, before, "the stretched rectangle");

    // Corners given either way round, on the outer rows: rows 0 and 19 stay background.
    const LevelFile beforeTall = draft.level();
    draft.paintRectangle(cellAt(9, 19), cellAt(8, 0), tile::Ice);
    EXPECT_EQ(textOf(draft, 8, 0, 9, 0), std::vector<std::string>{".."});
    EXPECT_EQ(textOf(draft, 8, 1, 9, 1), std::vector<std::string>{"ii"});
    EXPECT_EQ(textOf(draft, 8, 18, 9, 19), (std::vector<std::string>{"ii", ".."}));
    expectOneStep(draft, beforeTall, "a rectangle from row 0 to row 19");

    // A stroke that ends where it began leaves no step behind.
    draft.beginStroke();
    draft.paintRectangle(cellAt(20, 10), cellAt(22, 12), tile::Wall);
    draft.paintRectangle(cellAt(20, 10), cellAt(20, 10), tile::Wall);
    // The last rectangle paints background on a cell that was background, so the stroke's net
    // change is nothing. The undo below therefore takes back the tall ice rectangle instead.
    draft.paintRectangle(cellAt(20, 10), cellAt(20, 10), tile::Background);
    draft.endStroke();
    ASSERT_TRUE(draft.undo());
    EXPECT_EQ(draft.level(), beforeTall);

    // Undo in the middle of a stroke: the stroke goes on as a step of its own.
    const LevelFile beforeStroke = draft.level();
    draft.beginStroke();
    draft.paintRectangle(cellAt(12, 10), cellAt(13, 10), tile::Wall);
    ASSERT_TRUE(draft.undo());
    // The undone rectangle must not return: (13, 10) stays background, and only this second
    // rectangle is left for the final undo.
    draft.paintRectangle(cellAt(12, 10), cellAt(12, 11), tile::Wall);
    draft.endStroke();
    EXPECT_EQ(textOf(draft, 12, 10, 13, 11), (std::vector<std::string>{"#.", "#."}));
    ASSERT_TRUE(draft.undo());
    EXPECT_EQ(draft.level(), beforeStroke);
}

TEST(LevelDraft, CopyAndPasteCarryTheCellsAndTheirOwnPairs) {
    LevelDraft draft;
    // The code is looked up from the legend character, and dereferencing the result needs 'T' to
    // be in it.
    const int32_t teleporter = *codeOfCharacter('T');
    typeRows(draft, 2, 2, {"#T#", "#o#", "#T#"});
    draft.pairTeleporters(cellAt(3, 2), cellAt(3, 4));
    EXPECT_FALSE(draft.copySelection()) << "nothing selected";
    EXPECT_FALSE(draft.paste()) << "nothing copied";

    // Corners are given bottom right first; the order does not matter.
    draft.selectRegion(cellAt(4, 4), cellAt(2, 2));
    ASSERT_TRUE(draft.copySelection());
    const LevelFile before = draft.level();
    EXPECT_EQ(draft.level(), before) << "a copy is no edit";
    draft.placeCursor(cellAt(10, 6));
    // The copy's top left corner lands on the cursor, here 8 columns right and 4 rows down. The
    // copied pair moves by the same offset, (3, 2) to (11, 6) and (3, 4) to (11, 8), while the
    // original pair stays.
    ASSERT_TRUE(draft.paste());
    EXPECT_EQ(textOf(draft, 10, 6, 12, 8), (std::vector<std::string>{"#T#", "#o#", "#T#"}));
    EXPECT_EQ(draft.codeAt(cellAt(11, 6)), teleporter);
    EXPECT_EQ(draft.level().teleporters,
              (std::vector<TeleporterPair>{{cellAt(3, 2), cellAt(3, 4)}, {cellAt(11, 6), cellAt(11, 8)}}));
    EXPECT_EQ(draft.selection(), (Region{10, 6, 12, 8})) << "the copy laid down is selected";
    expectOneStep(draft, before, "a paste");

    // At the board's corner what falls off is left out, and so is a pair cut in two.
    const LevelFile beforeEdge = draft.level();
    // Of the 3 by 3 copy only columns 28 to 29 and rows 17 to 18 fit. Its lower teleporter would
    // fall on row 19, so no third pair is made and the selection shrinks to the part laid down.
    draft.placeCursor(cellAt(28, 17));
    ASSERT_TRUE(draft.paste());
    EXPECT_EQ(textOf(draft, 28, 17, 29, 19), (std::vector<std::string>{"#T", "#o", ".."}));
    EXPECT_EQ(draft.level().teleporters.size(), 2u);
    EXPECT_EQ(draft.selection(), (Region{28, 17, 29, 18}));
    expectOneStep(draft, beforeEdge, "a paste at the corner");
}

TEST(LevelDraft, CutAndEraseLeaveBackgroundAndNoPairThere) {
    for (const bool cut : {true, false}) {
        // A new draft for each round, since a copy kept from the cut would make the later check on
        // the erase meaningless.
        LevelDraft draft;
        typeRows(draft, 2, 2, {"T#T", "#T#", "###"});
        draft.paint(cellAt(8, 2), *codeOfCharacter('T'));
        draft.pairTeleporters(cellAt(2, 2), cellAt(4, 2));
        draft.pairTeleporters(cellAt(3, 3), cellAt(8, 2));  // reaches out of the selection
        const LevelFile before = draft.level();
        EXPECT_FALSE(cut ? draft.cutSelection() : draft.eraseSelection()) << "nothing selected";
        EXPECT_EQ(draft.level(), before);
        draft.selectRegion(cellAt(2, 2), cellAt(4, 3));
        ASSERT_TRUE(cut ? draft.cutSelection() : draft.eraseSelection());
        EXPECT_EQ(textOf(draft, 2, 2, 4, 4), (std::vector<std::string>{"...", "...", "###"}));
        EXPECT_TRUE(draft.level().teleporters.empty()) << "both pairs had an end in the cut";
        // Cutting keeps the cells for pasting; erasing does not.
        EXPECT_EQ(draft.hasCopy(), cut);
        expectOneStep(draft, before, cut ? "a cut" : "an erase");
    }
}

TEST(LevelDraft, ShiftingMovesTheDrawingOrTheSelectionWithinRowsOneToEighteen) {
    LevelDraft draft;
    // The drawing touches both column 0 and row 18, so a shift left or down has no room and must
    // be refused whole.
    typeRows(draft, 0, 16, {"#T#", "#S#", "#T#"});
    draft.pairTeleporters(cellAt(1, 16), cellAt(1, 18));
    const LevelFile atCorner = draft.level();
    for (const Direction away : {Direction::Left, Direction::Down}) {
        EXPECT_FALSE(draft.shift(away)) << "a tile would leave the board or row 18";
        EXPECT_EQ(draft.level(), atCorner);
    }

    ASSERT_TRUE(draft.shift(Direction::Right));
    ASSERT_TRUE(draft.shift(Direction::Up));
    EXPECT_EQ(textOf(draft, 0, 15, 3, 18), (std::vector<std::string>{".#T#", ".#S#", ".#T#", "...."}));
    EXPECT_EQ(draft.level().teleporters, (std::vector<TeleporterPair>{{cellAt(2, 15), cellAt(2, 17)}}));
    const LevelFile shifted = draft.level();
    ASSERT_TRUE(draft.undo());
    ASSERT_TRUE(draft.undo());
    EXPECT_EQ(draft.level(), atCorner) << "each shift is one step of undo";
    ASSERT_TRUE(draft.redo());
    ASSERT_TRUE(draft.redo());
    EXPECT_EQ(draft.level(), shifted);

    // With a selection, only its cells move: a pair reaching out keeps its outer end, and a
    // teleporter the move covers loses its pair.
    draft.paint(cellAt(10, 5), *codeOfCharacter('T'));
    draft.paint(cellAt(12, 5), *codeOfCharacter('T'));
    // This takes (2, 17) out of its pair with (2, 15), which leaves the selected teleporter
    // unpaired and the covered one paired with a cell outside.
    draft.pairTeleporters(cellAt(2, 17), cellAt(10, 5));
    draft.selectRegion(cellAt(1, 15), cellAt(3, 16));
    const LevelFile beforeMove = draft.level();
    // Rows 15 and 16 move to 16 and 17, so the start lands on the teleporter at (2, 17).
    ASSERT_TRUE(draft.shift(Direction::Down));
    EXPECT_EQ(textOf(draft, 0, 15, 3, 18), (std::vector<std::string>{"....", ".#T#", ".#S#", "...."}));
    EXPECT_EQ(draft.selection(), (Region{1, 16, 3, 17}));
    EXPECT_TRUE(draft.level().teleporters.empty()) << "its partner on (2, 17) was painted over";
    expectOneStep(draft, beforeMove, "a selection moved down");
    draft.selectRegion(cellAt(9, 5), cellAt(10, 5));
    draft.pairTeleporters(cellAt(10, 5), cellAt(12, 5));
    // Here the paired teleporter itself moves, from (10, 5) to (11, 5), and its end of the pair
    // follows while (12, 5) stays.
    ASSERT_TRUE(draft.shift(Direction::Right));
    EXPECT_EQ(textOf(draft, 9, 5, 12, 5), std::vector<std::string>{"..TT"});
    EXPECT_EQ(draft.level().teleporters, (std::vector<TeleporterPair>{{cellAt(11, 5), cellAt(12, 5)}}));
    // These cells are background, yet the move is refused: for a selection the region's own bounds
    // count, not just the tiles in it.
    draft.selectRegion(cellAt(10, 1), cellAt(11, 2));
    EXPECT_FALSE(draft.shift(Direction::Up)) << "row 0 is no place for a selection";
}

TEST(LevelDraft, PairingReplacesEitherEndsOldPair) {
    LevelDraft draft;
    // No teleporters are painted on these cells: pairs are kept by cell, and it is the list of
    // problems that reports an end without one.
    const int a = cellAt(2, 2), b = cellAt(4, 2), c = cellAt(6, 2);
    draft.pairTeleporters(a, b);
    // A cell belongs to at most one pair, so joining b to c drops a's pair, and a is left without
    // a partner.
    draft.pairTeleporters(b, c);
    ASSERT_EQ(draft.level().teleporters.size(), 1u);
    // The lookup works from either end, here from the cell given second.
    EXPECT_EQ(draft.partnerOf(c), b);
    EXPECT_FALSE(draft.partnerOf(a));
    EXPECT_TRUE(draft.unpair(c));
    EXPECT_FALSE(draft.unpair(c));
    EXPECT_TRUE(draft.level().teleporters.empty());
}

} // namespace
} // namespace velmora
