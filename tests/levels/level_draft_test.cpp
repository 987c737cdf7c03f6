#include "levels/folder/level_draft.h"

#include "core/tiles/tile_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// A closed room on rows 1..3: "####" / "#So#" / "####", typed as the player would: the
// start on (1, 2), a floor on (2, 2).
LevelDraft typedRoom() {
    LevelDraft draft;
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
    EXPECT_FALSE(draft.type('z')) << "not in the legend";
    EXPECT_EQ(draft.cursor(), cellAt(2, 1));
}

TEST(LevelDraft, TheCursorWrapsAtARowsEndAndStaysOffTheOuterRows) {
    LevelDraft draft;
    draft.placeCursor(cellAt(29, 1));
    draft.type('#');
    EXPECT_EQ(draft.cursor(), cellAt(0, 2));
    draft.placeCursor(cellAt(29, 18));
    draft.type('#');
    EXPECT_EQ(draft.cursor(), cellAt(29, 18)) << "the last drawable cell keeps the cursor";
    draft.moveCursor(Direction::Down);
    EXPECT_EQ(rowOf(draft.cursor()), 18);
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
    draft.rubOut();
    EXPECT_EQ(draft.cursor(), cellAt(1, 1));
    EXPECT_EQ(draft.codeAt(cellAt(1, 1)), tile::Background);
    EXPECT_EQ(draft.codeAt(cellAt(0, 1)), tile::Wall);
    draft.placeCursor(cellAt(0, 2));
    draft.rubOut();
    EXPECT_EQ(draft.cursor(), cellAt(29, 1)) << "back to the end of the row above";
}

TEST(LevelDraft, UndoAndRedoWalkEveryEditAndTheSavedStateIsClean) {
    LevelDraft draft;
    draft.type('#');
    draft.markSaved();
    draft.type('o');
    draft.setName("Salle");
    draft.setMoves(12);
    EXPECT_TRUE(draft.dirty());

    ASSERT_TRUE(draft.undo());
    EXPECT_EQ(draft.level().moves, -1);
    ASSERT_TRUE(draft.undo());
    EXPECT_EQ(draft.level().name, "");
    ASSERT_TRUE(draft.undo());
    EXPECT_EQ(draft.codeAt(cellAt(1, 1)), tile::Background);
    EXPECT_FALSE(draft.dirty()) << "back to what was saved";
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
    for (int column = 2; column < 8; ++column) draft.paint(cellAt(column, 4), tile::Wall);
    draft.endStroke();
    draft.paint(cellAt(2, 4), tile::Wall);  // already a wall
    ASSERT_TRUE(draft.undo());
    EXPECT_EQ(draft.level(), blankLevel());
    EXPECT_FALSE(draft.undo());
}

TEST(LevelDraft, ProblemsComeFromTheReaderWithTheirCells) {
    struct Case {
        const char* what;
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
             d.paint(cellAt(2, 2), tile::TeleporterFirst);
             d.pairTeleporters(cellAt(2, 2), cellAt(8, 8));
         },
         "holds no teleporter", cellAt(8, 8)},
        {"a tile in the top row", [](LevelDraft& d) { d.paint(cellAt(4, 0), tile::Wall); }, "the top row",
         cellAt(4, 0)},
    };
    for (const Case& c : cases) {
        LevelDraft draft = typedRoom();
        ASSERT_TRUE(draft.problems().empty());
        c.edit(draft);
        const auto problems = draft.problems();
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_NE(problems.front().sentence.find(c.sentencePart), std::string::npos)
            << c.what << ": " << problems.front().sentence;
        EXPECT_EQ(problems.front().cell, c.cell) << c.what;
        EXPECT_EQ(draft.problemCells(), c.cell < 0 ? std::vector<int>{} : std::vector<int>{c.cell}) << c.what;
    }
}

TEST(LevelDraft, PairingReplacesEitherEndsOldPair) {
    LevelDraft draft;
    const int a = cellAt(2, 2), b = cellAt(4, 2), c = cellAt(6, 2);
    draft.pairTeleporters(a, b);
    draft.pairTeleporters(b, c);
    ASSERT_EQ(draft.level().teleporters.size(), 1u);
    EXPECT_EQ(draft.partnerOf(c), b);
    EXPECT_FALSE(draft.partnerOf(a));
    EXPECT_TRUE(draft.unpair(c));
    EXPECT_FALSE(draft.unpair(c));
    EXPECT_TRUE(draft.level().teleporters.empty());
}

} // namespace
} // namespace velmora
