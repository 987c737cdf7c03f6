#pragma once
// The editor's state and what its inputs do, apart from drawing: the level being drawn and
// its file, the prompt in the bottom row, the check of the drawing on its own thread, the
// test play (F5), saving, and leaving. Main thread only.
#include "app/editor/editor_wording.h"
#include "levels/folder/level_draft.h"
#include "levels/folder/level_source.h"
#include "levels/format/sentence.h"
#include "solver/level_check.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora::editor {

using Clock = std::chrono::steady_clock;

// Opens the editor on the level at `file` as `read` found it: its text (nothing for a new
// level) and stamp. A file with faults opens too: its first fault shows, and what a save
// would drop of it is asked about at the first save. With a refusal (why a file standing
// there could not be read) the editor starts on a new level and never saves over that
// file, whose contents it could not keep.
void open(const std::filesystem::path& file, const LevelText& read, bool backToCustomLevels);
// The editor is open: drawn, or its drawing played with F5.
bool isOpen();
// The editor's screen is the one to show (open, and not playing the drawing).
bool isShown();
bool isTesting();
// Whether leaving goes back to the custom-levels screen rather than the menu.
bool backToCustomLevels();
// Leaves without another question (tests, and the prompt's answers).
void close();

const LevelDraft& draft();
const std::filesystem::path& file();

// ---- Inputs

// A character typed: in a prompt it is written there; otherwise a legend character paints
// and Ctrl+Z, Ctrl+Y, Ctrl+S, Ctrl+C, Ctrl+X and Ctrl+V (the control characters the keyboard
// types for them) undo, redo, save, copy, cut and paste; Ctrl+C with nothing selected copies
// the level's code.
void typeCharacter(char32_t character);
// The key that closed an overlay over the editor types its character too, a moment later:
// that character is dropped (until the next frame).
void dropTypedTextOfThisKey();
void moveCursor(Direction d);
// Shift + arrows: the rectangle from where the cursor stood at the first of them to where
// it goes, painted with the selected tile; the presses in a row are one edit.
void stretchRectangle(Direction d);
// Ctrl+Shift + arrows: the selection from where the cursor stood at the first of them to
// where it goes.
void stretchSelection(Direction d);
// Any other input: the next Shift + arrows or Ctrl+Shift + arrows starts afresh.
void endKeyGesture();
// Ctrl + arrows: the selection, or else the whole drawing, one cell that way, unless a
// tile would leave rows 1 to 18 or the board (the bottom row says so).
void shiftDrawing(Direction d);
void copySelection();   // Ctrl+C; nothing without a selection
void cutSelection();    // Ctrl+X
void paste();           // Ctrl+V, at the cursor
void paintSelected();   // Space
void rubOut();          // Backspace (in a prompt: the last character typed)
void undo();
void redo();
// Ctrl+S. Asks first when the file held what the level cannot keep (the first save only)
// or when another program wrote the file since it was read or saved.
void save();
// Ctrl+C: the drawing's level code to the clipboard, or why a drawing that cannot be
// played has none.
void copyCode();
void askName();         // F2
void askNameEn();       // F3
void askMoves();        // F4
void pairAtCursor();    // F6
void toggleMarks();     // Tab
void confirm();         // Return: ends a prompt (a question: yes), else the cursor to the next row
void discard();         // Delete: in the leave prompt, leaves without saving; else erases the selection
// Escape: ends a prompt (a question: no), drops the selection, or leaves (asking first when
// unsaved).
void escape();
void play();            // F5

// The mouse on the board: a press paints (the selected tile, or background with
// `rubbing`), a drag paints every cell it crosses as one step of undo, a release ends it.
// With Shift held the drag paints the rectangle from the press to the pointer instead; with
// Ctrl held it selects that rectangle.
enum class DragKind { Paint, Rectangle, Select };
void pressOnCell(int cell, bool rubbing, DragKind kind = DragKind::Paint);
void dragOverCell(int cell);
void releaseMouse();
// A mouse button pressed on the board is held: a drag is under way.
bool dragging();
void select(int32_t code);

// Once per frame: picks up the check's answer, notices that the test play ended.
void update(Clock::time_point now, bool playShown);
// Ends the test play: the editor shows again, the drawing as it was.
void endTest();

// ---- What the screen shows

struct Prompt {
    EditorPromptKind kind;
    std::string typed;  // Windows-1252 bytes
};
const std::optional<Prompt>& prompt();

// Good: winnable or saved; Lost: the check proved it cannot be won; Fault: a problem;
// Warning: a question before something is lost.
enum class Tone { Plain, Good, Lost, Fault, Warning };
struct StatusLine {
    std::string text;  // Windows-1252 bytes
    Tone tone = Tone::Plain;
};
StatusLine status(Language language, Clock::time_point now);

// The latest answer of the check, for the marks, and whether Tab shows them.
const std::optional<solver::LevelCheck>& checkResult();
// A winnable answer whose routes are all known: the tiles and cells no win needs can be shown.
bool routesShown();
bool marksShown();
// The teleporter chosen first with F6, waiting for its pair.
std::optional<int> pairingFrom();

// A close request (window, signal, lost display) with unsaved edits: the drawing goes
// beside its file as FILE~ and the check stops. Nothing happens when the editor is closed.
void keepOnClose();

} // namespace velmora::editor
