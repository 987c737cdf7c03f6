#pragma once
// A level being drawn in the editor: the level file it will become, a cursor, the tile
// the player paints with, and undo and redo of every edit. Whether it can be played comes
// from the level file reader itself, on the text the draft would save.
#include "core/board.h"
#include "levels/folder/draft_region.h"
#include "levels/format/level_file.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Every cell Background: the top and bottom rows as every level keeps them.
LevelFile blankLevel();

class LevelDraft {
public:
    // `saved` is the level as its file holds it now (a blank level for a new file), `layout`
    // the lines of that file, so a save keeps those the level does not own.
    LevelDraft() : LevelDraft(blankLevel()) {}
    explicit LevelDraft(LevelFile saved, LevelLayout layout = {});

    const LevelFile& level() const { return level_; }
    // The text a save writes.
    std::string text() const { return writeLevelFile(level_, layout_); }
    int32_t codeAt(int cell) const { return level_.codes[static_cast<std::size_t>(cell)]; }

    // The cursor never leaves rows 1 to 18: rows 0 and 19 stay background in every level.
    int cursor() const { return cursor_; }
    void moveCursor(Direction d);
    void placeCursor(int cell);
    // Return: the next row, at the column where typing began (the cursor's column when it
    // was last moved or placed), as a typed line starts under the one before.
    void newLine();

    int32_t selected() const { return selected_; }
    void select(int32_t code) { selected_ = code; }

    // Edits; each is one step of undo unless it changes nothing. A stroke (a mouse drag, a
    // rectangle stretched with Shift + arrows) makes all its edits one step.
    void paint(int cell, int32_t code);
    void beginStroke();
    void endStroke();
    // Paints the rectangle with these corners. In a stroke it replaces the stroke's earlier
    // rectangles: the drawing is as the stroke found it, with this one rectangle on it.
    void paintRectangle(int corner, int opposite, int32_t code);

    // The region chosen for copy, cut and move; choosing one is not an edit.
    const std::optional<Region>& selection() const { return selection_; }
    void selectRegion(int corner, int opposite) { selection_ = Region::between(corner, opposite); }
    void clearSelection() { selection_.reset(); }
    // Ctrl+C: keeps the selection's cells and pairs for a paste. False without a selection.
    bool copySelection();
    // Ctrl+X: copies, then leaves background and no pair there. False without a selection.
    bool cutSelection();
    // Delete on a selection: background and no pair there. False without a selection.
    bool eraseSelection();
    // Ctrl+V: lays the copy down with its top left corner on the cursor; it becomes the
    // selection. False when nothing was copied.
    bool paste();
    bool hasCopy() const { return copy_.has_value(); }
    // Ctrl + arrows: moves the selection's cells one cell that way, or, without a selection,
    // the whole drawing. False, and nothing changes, when that would take a tile off rows 1
    // to 18 or past the board's sides.
    bool shift(Direction d);
    // Typing a legend character: paints its tile under the cursor, selects it and moves
    // the cursor on, as typing text does. False for a character the legend lacks.
    bool type(char character);
    // Backspace: back one cell, as it rubs out a typed character, and paints background.
    void rubOut();
    void setName(std::string name);
    void setNameEn(std::string name);
    void setMoves(int32_t moves);  // -1 for none
    // Pairs `cell` with `other`; either's earlier pair is dropped first.
    void pairTeleporters(int cell, int other);
    // Drops the pair naming `cell`; false when none does.
    bool unpair(int cell);
    // The teleporter paired with `cell`, if a pair names it.
    std::optional<int> partnerOf(int cell) const;

    bool undo();
    bool redo();

    // Unsaved edits: the level differs from the one last saved.
    bool dirty() const { return level_ != saved_; }
    void markSaved() { saved_ = level_; }

    // What stops the level from being played, as the reader of level files finds it in
    // the text a save would write; empty for a playable level.
    std::vector<LevelFault> problems() const;
    // The cells those problems are about.
    std::vector<int> problemCells() const;

private:
    void change(LevelFile next);
    // The drawing as the stroke under way found it.
    const LevelFile& strokeBase() const {
        return inStroke_ && strokeChanged_ && !undone_.empty() ? undone_.back() : level_;
    }

    LevelFile level_;
    LevelFile saved_;
    LevelLayout layout_;
    std::vector<LevelFile> undone_;  // most recent last
    std::vector<LevelFile> redone_;
    int cursor_ = cellAt(0, 1);
    int lineStart_ = 0;  // the column Return goes back to
    std::optional<Region> selection_;
    std::optional<Clip> copy_;
    int32_t selected_;
    bool inStroke_ = false;
    bool strokeChanged_ = false;
};

} // namespace velmora
