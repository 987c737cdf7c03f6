#pragma once
// A level being drawn in the editor: the level file it will become, a cursor, the tile
// the player paints with, and undo and redo of every edit. Whether it can be played comes
// from the level file reader itself, on the text the draft would save.
#include "core/board.h"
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

    int32_t selected() const { return selected_; }
    void select(int32_t code) { selected_ = code; }

    // Edits; each is one step of undo unless it changes nothing. A stroke (a mouse drag)
    // makes all its paints one step.
    void paint(int cell, int32_t code);
    void beginStroke();
    void endStroke();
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

    LevelFile level_;
    LevelFile saved_;
    LevelLayout layout_;
    std::vector<LevelFile> undone_;  // most recent last
    std::vector<LevelFile> redone_;
    int cursor_ = cellAt(0, 1);
    int32_t selected_;
    bool inStroke_ = false;
    bool strokeChanged_ = false;
};

} // namespace velmora
