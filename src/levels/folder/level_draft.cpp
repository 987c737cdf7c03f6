/*
 * Holds a level under edit together with its undo history, cursor, selection and copied clip. An
 * edit alters a copy of level_ and hands it to change(), which ignores a copy equal to the current
 * level and otherwise records the old one as an undo step. Between beginStroke and endStroke the
 * first real change alone records a step, so undone_.back() is then the drawing the stroke started
 * from. Undo and redo swap whole levels between two stacks; cursor, selection and clip are not
 * part of a step.
 */
#include "levels/folder/level_draft.h"

#include "core/tiles/tile_codes.h"

#include <algorithm>

namespace velmora {
namespace {

// Enough for any session; the oldest steps go first.
constexpr std::size_t kMostUndoSteps = 2000;

constexpr int kFirstRow = kFirstDrawnRow;
constexpr int kLastRow = kLastDrawnRow;

// Keeps the column: row 0 becomes row 1 and row 19 becomes row 18.
int clampedToDrawableRows(int cell) {
    const int row = std::clamp(rowOf(cell), kFirstRow, kLastRow);
    return cellAt(columnOf(cell), row);
}

} // namespace

LevelFile blankLevel() {
    LevelFile level;
    level.codes.fill(tile::Background);
    return level;
}

// level_ is declared before saved_, so it is copied from the argument before saved_ takes it by
// move; swapping the two members would leave level_ with a moved-from level.
LevelDraft::LevelDraft(LevelFile saved, LevelLayout layout)
    : level_(saved), saved_(std::move(saved)), layout_(std::move(layout)), selected_(tile::Floor) {}

void LevelDraft::moveCursor(Direction d) {
    const int next = neighbourOf(cursor_, d);
    if (next >= 0) cursor_ = clampedToDrawableRows(next);
    // Typing leaves lineStart_ alone: placed on column 4 and moved on to column 7 by three
    // characters, the cursor returns to column 4 in newLine.
    lineStart_ = columnOf(cursor_);
}

void LevelDraft::placeCursor(int cell) {
    if (isOnBoard(cell)) cursor_ = clampedToDrawableRows(cell);
    lineStart_ = columnOf(cursor_);
}

void LevelDraft::newLine() {
    if (rowOf(cursor_) < kLastRow) cursor_ = cellAt(lineStart_, rowOf(cursor_) + 1);
}

// A stroke that changes ten cells one by one records a step at the first and merely replaces
// level_ for the other nine. A new step clears redone_, since those levels followed from a drawing
// that is no longer current.
void LevelDraft::change(LevelFile next) {
    if (next == level_) return;
    if (!inStroke_ || !strokeChanged_) {
        undone_.push_back(level_);
        if (undone_.size() > kMostUndoSteps) undone_.erase(undone_.begin());
        redone_.clear();
    }
    strokeChanged_ = inStroke_;
    level_ = std::move(next);
}

void LevelDraft::paint(int cell, int32_t code) {
    if (!isOnBoard(cell) || !characterOfCode(code)) return;
    LevelFile next = level_;
    next.codes[static_cast<std::size_t>(cell)] = code;
    change(std::move(next));
}

void LevelDraft::beginStroke() {
    inStroke_ = true;
    strokeChanged_ = false;
}

void LevelDraft::endStroke() {
    // A stroke that came back to where it began leaves no step that changes nothing.
    if (strokeChanged_ && !undone_.empty() && undone_.back() == level_) undone_.pop_back();
    inStroke_ = false;
    strokeChanged_ = false;
}

void LevelDraft::paintRectangle(int corner, int opposite, int32_t code) {
    if (!isOnBoard(corner) || !isOnBoard(opposite) || !characterOfCode(code)) return;
    // Starting from strokeBase rather than level_ lets a stretched rectangle shrink again: cells
    // it no longer covers get back their tiles from before the stroke.
    LevelFile next = strokeBase();
    fillRegion(next, Region::between(corner, opposite), code);
    change(std::move(next));
}

bool LevelDraft::copySelection() {
    if (!selection_) return false;
    copy_ = copyRegion(level_, *selection_);
    return true;
}

// Copying is not an edit, so a cut is a single step of undo.
bool LevelDraft::cutSelection() {
    if (!copySelection()) return false;
    return eraseSelection();
}

bool LevelDraft::eraseSelection() {
    if (!selection_) return false;
    LevelFile next = level_;
    dropPairsIn(next, *selection_);
    fillRegion(next, *selection_, tile::Background);
    change(std::move(next));
    return true;
}

bool LevelDraft::paste() {
    if (!copy_) return false;
    LevelFile next = level_;
    // The selection becomes the part that landed, which is smaller than the clip when the paste
    // was cut off at an edge.
    selection_ = putClip(next, *copy_, cursor_);
    change(std::move(next));
    return true;
}

bool LevelDraft::shift(Direction d) {
    // Without a selection the bounds of the drawing serve for this one move and are not kept as a
    // selection.
    std::optional<Region> region = selection_ ? selection_ : drawingBounds(level_);
    if (!region) return false;
    LevelFile next = level_;
    if (!moveRegion(next, *region, d)) return false;
    if (selection_) selection_ = region;
    change(std::move(next));
    return true;
}

// On the last column of the last drawn row neither branch below applies, so the cursor stays and
// the next character paints over this one.
bool LevelDraft::type(char character) {
    const auto code = codeOfCharacter(character);
    if (!code) return false;
    paint(cursor_, *code);
    selected_ = *code;
    // At the end of a row the cursor goes on at the start of the next, as text wraps.
    if (columnOf(cursor_) < kColumns - 1)
        ++cursor_;
    else if (rowOf(cursor_) < kLastRow)
        cursor_ = cellAt(0, rowOf(cursor_) + 1);
    return true;
}

// On the first drawn cell there is nowhere to step back to, so that cell itself is cleared.
void LevelDraft::rubOut() {
    if (columnOf(cursor_) > 0)
        --cursor_;
    else if (rowOf(cursor_) > kFirstRow)
        cursor_ = cellAt(kColumns - 1, rowOf(cursor_) - 1);
    paint(cursor_, tile::Background);
}

void LevelDraft::setName(std::string name) {
    LevelFile next = level_;
    next.name = std::move(name);
    change(std::move(next));
}

void LevelDraft::setNameEn(std::string name) {
    LevelFile next = level_;
    next.nameEn = std::move(name);
    change(std::move(next));
}

void LevelDraft::setMoves(int32_t moves) {
    LevelFile next = level_;
    next.moves = moves;
    change(std::move(next));
}

void LevelDraft::pairTeleporters(int cell, int other) {
    if (cell == other || !isOnBoard(cell) || !isOnBoard(other)) return;
    LevelFile next = level_;
    // Up to two pairs go: with 1-2 and 3-4 paired, pairing 1 with 3 leaves 2 and 4 without a
    // partner.
    std::erase_if(next.teleporters, [&](const TeleporterPair& pair) {
        return pair.first == cell || pair.second == cell || pair.first == other || pair.second == other;
    });
    next.teleporters.push_back({cell, other});
    change(std::move(next));
}

bool LevelDraft::unpair(int cell) {
    LevelFile next = level_;
    const auto dropped = std::erase_if(next.teleporters, [&](const TeleporterPair& pair) {
        return pair.first == cell || pair.second == cell;
    });
    change(std::move(next));
    return dropped > 0;
}

std::optional<int> LevelDraft::partnerOf(int cell) const {
    for (const TeleporterPair& pair : level_.teleporters) {
        if (pair.first == cell) return pair.second;
        if (pair.second == cell) return pair.first;
    }
    return std::nullopt;
}

bool LevelDraft::undo() {
    if (undone_.empty()) return false;
    // A stroke under way goes on as a step of its own from the drawing undo gives back.
    strokeChanged_ = false;
    redone_.push_back(std::move(level_));
    level_ = std::move(undone_.back());
    undone_.pop_back();
    return true;
}

// Needs no trimming to kMostUndoSteps, because undo and redo only pass steps between the stacks
// and a new step empties redone_.
bool LevelDraft::redo() {
    if (redone_.empty()) return false;
    // As in undo: undone_.back() is no longer the stroke's start, so the next change must record
    // its own step.
    strokeChanged_ = false;
    undone_.push_back(std::move(level_));
    level_ = std::move(redone_.back());
    redone_.pop_back();
    return true;
}

std::vector<LevelFault> LevelDraft::problems() const { return readLevelFile(text()).faults; }

std::vector<int> LevelDraft::problemCells() const {
    std::vector<int> cells;
    for (const LevelFault& fault : problems())
        if (fault.cell >= 0) cells.push_back(fault.cell);
    return cells;
}

} // namespace velmora
