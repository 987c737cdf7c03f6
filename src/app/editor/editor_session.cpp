/*
 * Keeps the one editing session and carries out the editor's commands on it. A command that alters
 * the drawing changes the LevelDraft and then calls drawingChanged, which drops the old answer and
 * hands a playable drawing to the solver's checker; update collects the result and status puts it
 * into words. An open prompt takes over typing, Return, Escape and Delete, and most other commands
 * then do nothing. Saving can stop at a question and start again once it is answered. A trial
 * lends the drawing to the game as a custom level, and endTest clears the board again.
 */
#include "app/editor/editor_session.h"

#include "app/aids/aids.h"
#include "app/custom_levels/custom_won.h"
#include "app/window/clipboard.h"

#include "core/board.h"
#include "core/game_state.h"
#include "core/time/level_generation.h"
#include "core/tiles/tile_codes.h"
#include "files/windows1252.h"
#include "levels/builtin/catalogue.h"
#include "player/level_flow.h"
#include "levels/folder/level_folder.h"
#include "levels/format/level_code.h"
#include "player/settings.h"
#include "solver/settled_model.h"

#include <cstdio>
#include <memory>

namespace velmora::editor {
namespace {

// Ctrl with a letter arrives as a typed control character whose value is the letter's place in the
// alphabet: C is the 3rd, 0x03, and Z the 26th, 0x1A.
constexpr char32_t kControlC = 0x03;
constexpr char32_t kControlS = 0x13;
constexpr char32_t kControlV = 0x16;
constexpr char32_t kControlX = 0x18;
constexpr char32_t kControlY = 0x19;
constexpr char32_t kControlZ = 0x1A;
// A message (saved, not saved, cannot play) stays this long, or until the next edit.
constexpr std::chrono::seconds kMessageShown{5};
// Longer names would run off the bottom row where the prompt types them.
constexpr std::size_t kLongestName = 60;

using Wording = std::string (*)(Language, const std::string&);

// Keeps a function and its detail, not a finished sentence: status builds the words at each call
// in the language it is given, so a message on screen follows a change of language.
struct Message {
    Wording wording = nullptr;  // nothing: the message of a save
    std::string detail;
    LevelSave save;
    Tone tone = Tone::Plain;
    Clock::time_point shownAt;
};

// The wording is a plain function pointer, so a lambda passed here cannot capture anything;
// whatever varies has to travel in the detail.
Message worded(Wording wording, std::string detail, Tone tone) {
    return {wording, std::move(detail), {}, tone, Clock::now()};
}

// All of the editor's state in one object, so that assigning an empty one clears every part at
// once in open and close. A new field needs a default that means "nothing under way".
struct Session {
    bool open = false;
    // A trial with F5 is running. The session stays open meanwhile, and the drawing waits in the
    // draft.
    bool testing = false;
    bool backToCustom = false;
    std::filesystem::path file;
    LevelDraft draft;
    std::optional<Prompt> prompt;
    // The first teleporter picked with F6, until a second is chosen or the pairing is given up.
    std::optional<int> pairingFrom;
    bool marks = false;
    // A press on the board is under way; dragOverCell and releaseMouse do nothing without it.
    bool mouseHeld = false;
    // Swallows one typed character. It is cleared by that character or by the next update,
    // whichever comes first.
    bool dropText = false;
    bool mouseRubbing = false;
    DragKind dragKind = DragKind::Paint;
    int dragFrom = 0;                       // the cell a rectangle or selection drag began on
    std::optional<int> rectangleFrom;       // Shift + arrows under way: their first cell
    std::optional<int> selectionFrom;       // Ctrl+Shift + arrows under way: their first cell
    uint32_t winsBeforeTest = 0;            // levels from files won before F5
    std::optional<LevelFault> fileFault;  // the first fault of the file as opened
    std::optional<Sentence> unread;       // why the file standing there could not be read
    std::optional<FileStamp> stamp;       // the file as read or last saved; nothing: none stood there
    std::vector<LostPart> losses;         // what the file held that a save drops, until one is agreed
    bool leaving = false;                 // the leave question's save, waiting on another question
    std::optional<Message> message;
    // The last step of pairing, worded by status when no message stands before it.
    std::optional<PairingStep> pairing;
    std::unique_ptr<solver::LevelChecker> checker;
    // The number of the newest check asked for; update compares it with the checker's before it
    // takes a result.
    uint64_t generation = 0;
    // The answer for the drawing as it stands; empty from a change until a result has come in.
    std::optional<solver::LevelCheck> check;
    LevelFile checked;  // the drawing the check was asked about
};

Session session;

std::string fileName() { return session.file.filename().string(); }

// "4 x 3": a region's columns and rows.
std::string regionSize(const Region& region) {
    return std::to_string(region.width()) + " x " + std::to_string(region.height());
}

// Why the file could not be read, in the font's letters.
std::string unreadWhy(Language language) { return session.unread ? textForFont(session.unread->in(language)) : ""; }

// Messages and pairing steps share the bottom row. The step is dropped, or it would come back once
// the message had run out.
void showMessage(Message message) {
    session.message = std::move(message);
    session.pairing.reset();
}

// After every change of the drawing: the old answer no longer holds, and a playable
// drawing is checked afresh (a running check of an older one stops).
void drawingChanged() {
    const LevelFile& level = session.draft.level();
    // Callers need not know whether they changed anything: painting a tile over itself ends here
    // and keeps both the answer and the message on show.
    if (level == session.checked) return;
    session.checked = level;
    session.check.reset();
    // Since a change clears the message, a command that wants to report on its own change calls
    // showMessage after this function, as cutSelection does.
    session.message.reset();
    session.fileFault.reset();
    // Only a drawing without problems goes to the solver; otherwise the status line names the
    // first problem instead.
    if (!session.checker || !session.draft.problems().empty()) return;
    session.checker->check(solver::stateFromCodes(level.codes, level.moves), teleportPairsOf(level),
                           ++session.generation);
}

// Keeps printable ASCII only, dropping the other bytes: the stem "über 2" becomes "ber 2". A stem
// without any such character gives an empty name.
std::string fallbackName() {
    const std::string stem = session.file.stem().string();
    std::string name;
    for (const unsigned char c : stem)
        if (c >= 0x20 && c < 0x7F) name += static_cast<char>(c);
    return name;
}

// These take no typed text, only an answer by key: Return agrees, Escape goes back, and for Leave
// Delete closes without saving.
bool isQuestion(EditorPromptKind kind) {
    return kind == EditorPromptKind::Leave || kind == EditorPromptKind::Drop || kind == EditorPromptKind::Overwrite;
}

// Needs an open prompt, which it dereferences unchecked; typeCharacter tests for one first.
void typeInPrompt(char32_t character) {
    Prompt& prompt = *session.prompt;
    if (isQuestion(prompt.kind)) return;
    const auto byte = windows1252ByteOf(character);
    // Turns away characters without a Windows-1252 byte and control characters, among them those
    // that Ctrl with a letter types: Ctrl+Z in a prompt neither types nor undoes.
    if (!byte || character < 0x20 || (character >= 0x7F && character <= 0x9F)) return;
    const bool digit = character >= '0' && character <= '9';
    // Three digits at most, so what is typed stays within 999 and acceptPrompt can convert it
    // without overflow.
    if (prompt.kind == EditorPromptKind::Moves && (!digit || prompt.typed.size() >= 3)) return;
    if (prompt.typed.size() >= kLongestName) return;
    // One byte for each character, so the length limit counts characters and rubOut removes a
    // whole one with a single pop_back.
    prompt.typed += *byte;
}

// The typed text with its blanks trimmed, as the reader would keep it.
std::string trimmed(const std::string& text) {
    // For "  Cave 2 " the first letter is at 2 and the last at 7, so 6 characters are kept: "Cave
    // 2". Text of blanks alone gives an empty string.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void acceptPrompt() {
    const Prompt prompt = *session.prompt;
    // Closed before the answer is acted on, and so copied first: save may open the next question,
    // which a later reset would wipe out.
    session.prompt.reset();
    const std::string typed = trimmed(prompt.typed);
    switch (prompt.kind) {
    case EditorPromptKind::Name: session.draft.setName(typed); break;
    case EditorPromptKind::NameEn: session.draft.setNameEn(typed); break;
    case EditorPromptKind::Moves: {
        // An empty field means no budget, stored as -1. A typed 0 is not the same: it is refused
        // below, as is a number above the largest budget.
        const int moves = typed.empty() ? -1 : std::stoi(typed);
        if (moves == 0 || moves > kLargestMoveBudget) {
            // The prompt is already closed and the draft untouched, so after a refusal the old
            // budget stands.
            showMessage(worded([](Language l, const std::string&) { return movesRefusal(l); }, {}, Tone::Fault));
            return;
        }
        session.draft.setMoves(moves);
        break;
    }
    case EditorPromptKind::Leave:
        // Remembered across further questions: save may still have to ask about losses or a
        // changed file, and closes the editor only when the file has been written.
        session.leaving = true;
        save();
        return;
    case EditorPromptKind::Drop:
        // Agreeing empties the list, so the save that follows gets past this question, and later
        // saves do not ask it again.
        session.losses.clear();
        save();
        return;
    case EditorPromptKind::Overwrite:
        // The file as it stands now becomes the known one, so the save that follows sees no change
        // and writes over it. A write by another program after this is asked about anew.
        session.stamp = stampOf(session.file.string());
        save();
        return;
    }
    // Names and the budget are part of the level that is compared, so a new one counts as a change
    // of the drawing.
    drawingChanged();
}

// A trial's win, its detail the moves and then the par when the check proved it: "17 15".
std::string trialWonLine(Language language, const std::string& detail) {
    int moves = 0, par = 0;
    // The count of numbers read tells the two forms apart: "17 15" gives 2 and a par, "17" gives 1
    // and none.
    const int read = std::sscanf(detail.c_str(), "%d %d", &moves, &par);
    return trialWonSentence(language, moves, read == 2 ? std::optional<int32_t>(par) : std::nullopt);
}

void ask(EditorPromptKind kind, std::string typed) {
    // A question breaks off a pairing under way, so Escape afterwards is not spent on it.
    session.pairingFrom.reset();
    session.prompt = Prompt{kind, std::move(typed)};
}

} // namespace

void open(const std::filesystem::path& file, const LevelText& read, bool backToCustomLevels) {
    // Whatever an earlier session held goes, its checker included; nothing of it is saved here.
    session = {};
    session.unread = read.refusal;
    session.stamp = read.stamp;
    session.open = true;
    session.backToCustom = backToCustomLevels;
    session.file = file;
    // Stays blank when there is no text, be it a new file or one that could not be read.
    LevelFile level = blankLevel();
    LevelLayout layout;
    if (read.text) {
        LevelReading reading = readLevelFile(*read.text);
        level = std::move(reading.level);
        layout = std::move(reading.layout);
        session.losses = std::move(reading.losses);
        if (!reading.faults.empty()) session.fileFault = reading.faults.front();
    }
    session.draft = LevelDraft(level, std::move(layout));
    session.checker = std::make_unique<solver::LevelChecker>();
    session.checked = blankLevel();
    session.checked.name = "\x01";  // never a drawing: the first check always runs
    // drawingChanged clears the file's fault as it would after an edit. It is put back so the
    // fault stays on show until the first real change.
    const std::optional<LevelFault> fault = session.fileFault;
    drawingChanged();
    session.fileFault = fault;
}

bool isOpen() { return session.open; }
bool isShown() { return session.open && !session.testing; }
bool isTesting() { return session.open && session.testing; }
bool backToCustomLevels() { return session.backToCustom; }

void close() {
    session.checker.reset();  // stops and joins its thread
    // An unsaved drawing goes with the rest. Nothing is asked here: escape puts the question
    // before it comes to this.
    session = {};
}

const LevelDraft& draft() { return session.draft; }
const std::filesystem::path& file() { return session.file; }

void dropTypedTextOfThisKey() { session.dropText = true; }

void typeCharacter(char32_t character) {
    if (session.dropText) {
        session.dropText = false;
        return;
    }
    // The prompt is tested before the control characters, so no Ctrl command runs while one is
    // open.
    if (session.prompt) {
        typeInPrompt(character);
        return;
    }
    switch (character) {
    case kControlZ: undo(); return;
    case kControlY: redo(); return;
    case kControlS: save(); return;
    case kControlC:
        // With a selection it copies the region; with none, the whole level as its code.
        if (session.draft.selection()) copySelection();
        else copyCode();
        return;
    case kControlX: cutSelection(); return;
    case kControlV: paste(); return;
    default: break;
    }
    // Checked before the narrowing cast: U+0141 would otherwise shrink to 0x41 and paint as if "A"
    // had been typed.
    if (character >= 0x80 || !session.draft.type(static_cast<char>(character))) return;
    drawingChanged();
}

void moveCursor(Direction d) {
    if (!session.prompt) session.draft.moveCursor(d);
}

void stretchRectangle(Direction d) {
    if (session.prompt) return;
    session.selectionFrom.reset();
    // The first step fixes the corner and opens a stroke; the steps after it paint from that same
    // corner. Starting in column 3, two steps right cover columns 3 to 5. endKeyGesture or
    // stretchSelection has to end the stroke.
    if (!session.rectangleFrom) {
        session.rectangleFrom = session.draft.cursor();
        session.draft.beginStroke();
    }
    session.draft.moveCursor(d);
    session.draft.paintRectangle(*session.rectangleFrom, session.draft.cursor(), session.draft.selected());
    drawingChanged();
}

void stretchSelection(Direction d) {
    if (session.prompt) return;
    // Pressing Ctrl as well turns a rectangle into a selection: the stroke is ended first so that
    // it does not stay open.
    if (session.rectangleFrom) {
        session.draft.endStroke();
        session.rectangleFrom.reset();
    }
    // Taken before the cursor moves, so the cell it started on belongs to the selection. No
    // drawingChanged follows, as selecting alters no tile.
    if (!session.selectionFrom) session.selectionFrom = session.draft.cursor();
    session.draft.moveCursor(d);
    session.draft.selectRegion(*session.selectionFrom, session.draft.cursor());
}

// Called before every command that is not an arrow with Shift, so it has to do nothing when no
// gesture is under way.
void endKeyGesture() {
    if (session.rectangleFrom) session.draft.endStroke();
    session.rectangleFrom.reset();
    session.selectionFrom.reset();
}

void shiftDrawing(Direction d) {
    if (session.prompt) return;
    // The draft itself decides whether the shift is possible; when it refuses, the player is told
    // why and no new check starts.
    if (session.draft.shift(d)) {
        drawingChanged();
        return;
    }
    showMessage(worded([](Language l, const std::string&) { return shiftRefusal(l); }, {}, Tone::Fault));
}

void copySelection() {
    // Without a selection Ctrl+C is left free.
    if (session.prompt || !session.draft.copySelection()) return;
    // Can be dereferenced because the draft's copy has just succeeded, which it does only with a
    // selection.
    const Region region = *session.draft.selection();
    showMessage(worded([](Language l, const std::string& size) { return copiedLine(l, size, false); },
                       regionSize(region), Tone::Plain));
}

void cutSelection() {
    if (session.prompt || !session.draft.cutSelection()) return;
    // Has to come before the message, which it would otherwise clear.
    drawingChanged();
    showMessage(worded([](Language l, const std::string& size) { return copiedLine(l, size, true); },
                       regionSize(*session.draft.selection()), Tone::Plain));
}

void paste() {
    if (session.prompt) return;
    if (!session.draft.paste()) {
        showMessage(worded([](Language l, const std::string&) { return nothingCopiedLine(l); }, {}, Tone::Plain));
        return;
    }
    drawingChanged();
}

void paintSelected() {
    if (session.prompt) return;
    session.draft.paint(session.draft.cursor(), session.draft.selected());
    drawingChanged();
}

void rubOut() {
    if (session.prompt) {
        // In a prompt the key takes back the last character; a question has no typed text, so
        // there it does nothing.
        if (!session.prompt->typed.empty()) session.prompt->typed.pop_back();
        return;
    }
    session.draft.rubOut();
    drawingChanged();
}

void undo() {
    if (session.prompt || !session.draft.undo()) return;
    drawingChanged();
}

void redo() {
    if (session.prompt || !session.draft.redo()) return;
    drawingChanged();
}

// Passes three gates in order: an unread file, parts that would be lost, a file changed since it
// was read. A question ends the call, and acceptPrompt clears that gate and calls again from the
// top, so one save can ask twice before it writes.
void save() {
    if (session.unread) {
        // The wish to leave is given up along with the save, or a later save would close the
        // editor unasked.
        session.leaving = false;
        showMessage(worded([](Language l, const std::string& name) { return unreadLine(l, name + ": " + unreadWhy(l)); },
                           fileName(), Tone::Fault));
        return;
    }
    // Nothing is lost without a word: what the file held that the level cannot keep, and
    // what another program wrote since, are asked about first.
    if (!session.losses.empty()) {
        ask(EditorPromptKind::Drop, "");
        return;
    }
    if (changedSince(session.file, session.stamp)) {
        ask(EditorPromptKind::Overwrite, "");
        return;
    }
    const LevelSave saved = saveLevelText(session.file, session.draft.text());
    // After a failed write the draft stays unsaved and the old stamp stays, so another attempt
    // goes through the same tests.
    if (saved.saved()) {
        session.draft.markSaved();
        session.stamp = saved.stamp;
    }
    showMessage({nullptr, fileName(), saved, saved.saved() ? Tone::Good : Tone::Fault, Clock::now()});
    // Only a successful write lets the editor close; after a failure it stays open with the reason
    // on show.
    if (session.leaving && saved.saved()) close();
    session.leaving = false;
}

void copyCode() {
    if (session.prompt) return;
    // A drawing with problems gets no code, and the first problem is given as the reason.
    const std::vector<LevelFault> problems = session.draft.problems();
    if (!problems.empty()) {
        showMessage(worded([](Language l, const std::string& p) { return cannotCopyLine(l, p); },
                           problemSentence(settings.language, problems.front()), Tone::Fault));
        return;
    }
    const std::string code = levelCode(session.draft.level());
    putOnClipboard(code);
    showMessage(worded([](Language l, const std::string& length) { return codeCopiedLine(l, length); },
                       std::to_string(code.size()), Tone::Good));
}

// Starts from the present name, so it can be edited; Escape leaves it as it was.
void askName() { if (!session.prompt) ask(EditorPromptKind::Name, session.draft.level().name); }
void askNameEn() { if (!session.prompt) ask(EditorPromptKind::NameEn, session.draft.level().nameEn); }
void askMoves() {
    if (session.prompt) return;
    const int32_t moves = session.draft.level().moves;
    // A level without a budget opens an empty field, and an empty field accepted means no budget
    // again.
    ask(EditorPromptKind::Moves, moves > 0 ? std::to_string(moves) : "");
}

// Pairing takes two presses, with the first cell kept in between. The first press on a teleporter
// that already has a partner parts the two instead, and another press is then needed to begin a
// new pair.
void pairAtCursor() {
    if (session.prompt) return;
    const int cell = session.draft.cursor();
    session.message.reset();
    if (!tile::isTeleporter(session.draft.codeAt(cell))) {
        // A press on any other tile also forgets the first teleporter, so the pairing starts over.
        session.pairingFrom.reset();
        session.pairing = PairingStep::NotATeleporter;
        return;
    }
    if (!session.pairingFrom) {
        if (session.draft.unpair(cell)) {
            session.pairing = PairingStep::Unpaired;
            drawingChanged();
            return;
        }
        session.pairingFrom = cell;
        session.pairing = PairingStep::PickSecond;
        return;
    }
    const int first = *session.pairingFrom;
    session.pairingFrom.reset();
    // The same teleporter twice calls the pairing off, as a teleporter is not paired with itself.
    if (first == cell) {
        session.pairing.reset();
        return;
    }
    session.draft.pairTeleporters(first, cell);
    drawingChanged();
    session.pairing = PairingStep::Paired;
}

// Only the wish to see the marks: the screen draws them once routesShown agrees as well.
void toggleMarks() { session.marks = !session.marks; }

void confirm() {
    if (session.prompt)
        acceptPrompt();
    else
        session.draft.newLine();
}

void discard() {
    if (session.prompt) {
        // Delete is the "without saving" answer to the leave question. With any other prompt open
        // it does nothing, and the selection is not erased either.
        if (session.prompt->kind == EditorPromptKind::Leave) close();
        return;
    }
    if (session.draft.eraseSelection()) drawingChanged();
}

// Undoes one thing at a time, innermost first: the prompt, then a pairing, then the selection.
// Only with none of these left does it leave, asking first if there are unsaved changes.
void escape() {
    if (session.prompt) {
        const EditorPromptKind kind = session.prompt->kind;
        session.prompt.reset();
        // Turning down a question on the way out also cancels the leaving, so the player is back
        // in the drawing.
        session.leaving = false;
        if (kind == EditorPromptKind::Drop || kind == EditorPromptKind::Overwrite)
            showMessage(worded([](Language l, const std::string&) { return keptUnsavedLine(l); }, {}, Tone::Plain));
        return;
    }
    if (session.pairingFrom) {
        session.pairingFrom.reset();
        session.pairing.reset();
        return;
    }
    if (session.draft.selection()) {
        session.draft.clearSelection();
        return;
    }
    if (session.draft.dirty())
        ask(EditorPromptKind::Leave, "");
    else
        close();
}

void play() {
    if (session.prompt) return;
    const std::vector<LevelFault> problems = session.draft.problems();
    if (!problems.empty()) {
        showMessage(worded([](Language l, const std::string& p) { return cannotPlayLine(l, p); },
                           problemSentence(settings.language, problems.front()), Tone::Fault));
        return;
    }
    // Nothing may read the catalogue's custom slots by index while they change.
    waitForLoadLevel();
    aids::stopAids();
    // The drawing becomes the only custom level, with the file's name to fall back on. It goes in
    // as it stands, saved or not.
    setCustomLevels({session.draft.level()}, {fallbackName()});
    selectionOpen = false;
    skipRequested = false;
    // The first custom level has the index kLevelCount. It is set before the load is launched.
    currentLevel = kLevelCount;
    showLevelName(kLevelCount);
    launchLoadLevel();
    movesEnabled = true;
    session.testing = true;
    // Otherwise a button held down while F5 is pressed would still count as a drag after the
    // trial.
    session.mouseHeld = false;
    // endTest compares the count with this to tell a win from leaving the level.
    session.winsBeforeTest = customLevelsWonCount();
}

void endTest() {
    if (!session.testing) return;
    session.testing = false;
    // A load still running could write the level into the board after it has been emptied.
    waitForLoadLevel();
    // Workers still busy with the test's board end without touching the empty one.
    beginLevelGeneration();
    fillBoard(tile::Background);
    currentLevel = -1;
    loadedLevel = -1;
    // The custom index stood for the trial alone, so it is not kept as the level last left.
    if (isCustomLevel(lastLeftLevel.load())) lastLeftLevel = -1;
    movesEnabled = true;
    // Won, not left: the bottom row says with how many moves, against the check's par.
    if (const std::optional<CustomLevelWon> won = lastCustomLevelWon();
        won && customLevelsWonCount() != session.winsBeforeTest) {
        std::optional<int32_t> par;
        // The par is given only from a finished check that found the drawing winnable; otherwise
        // the line has the moves alone.
        if (session.check && session.check->answer == solver::CheckAnswer::Winnable && session.check->complete)
            par = session.check->par;
        showMessage(worded(trialWonLine, std::to_string(won->moves) + (par ? " " + std::to_string(*par) : ""),
                           Tone::Good));
    }
}

void pressOnCell(int cell, bool rubbing, DragKind kind) {
    if (session.prompt || !isOnBoard(cell)) return;
    session.draft.placeCursor(cell);
    // The drag's fields are set before dragOverCell is called below, which reads them and ignores
    // cells while no button counts as held.
    session.mouseHeld = true;
    session.mouseRubbing = rubbing;
    session.dragKind = kind;
    session.dragFrom = cell;
    // A plain paint lets the selection go; a new one replaces it.
    if (kind != DragKind::Select) session.draft.clearSelection();
    // A stroke is opened just for the kinds that paint, and releaseMouse ends it under the same
    // condition; the two tests have to stay alike.
    if (kind != DragKind::Select) session.draft.beginStroke();
    // The press is the first cell of its own drag, so a click without any movement already paints
    // or selects one cell.
    dragOverCell(cell);
}

void dragOverCell(int cell) {
    if (!session.mouseHeld || !isOnBoard(cell)) return;
    // Rubbing is painting with the background, so the right button works for a rectangle as well.
    const int32_t code = session.mouseRubbing ? tile::Background : session.draft.selected();
    switch (session.dragKind) {
    // Returns without drawingChanged, since a selection leaves the level as it is and the check's
    // answer still holds.
    case DragKind::Select: session.draft.selectRegion(session.dragFrom, cell); return;
    case DragKind::Rectangle: session.draft.paintRectangle(session.dragFrom, cell, code); break;
    case DragKind::Paint:
        // Rows 0 and 19 stay background: a drag across them paints nothing there.
        if (rowOf(cell) == 0 || rowOf(cell) == kRows - 1) return;
        session.draft.paint(cell, code);
        break;
    }
    drawingChanged();
}

void releaseMouse() {
    // A release can come without a press on the board, for instance after a click on the palette;
    // no stroke is open then.
    if (!session.mouseHeld) return;
    session.mouseHeld = false;
    if (session.dragKind != DragKind::Select) session.draft.endStroke();
}

bool dragging() { return session.mouseHeld; }

void select(int32_t code) {
    if (!session.prompt) session.draft.select(code);
}

void update(Clock::time_point now, bool playShown) {
    // If the opening key typed nothing, the wait ends here and the player's next character is not
    // lost.
    session.dropText = false;
    // Just after F5 play may not be on screen yet while the level loads; without the loading test
    // the trial would end before it began.
    if (session.testing && !playShown && !levelLoading.load()) endTest();
    if (session.message && now - session.message->shownAt > kMessageShown) session.message.reset();
    if (!session.checker) return;
    // A result is kept only when the checker's newest generation is the one last asked for here.
    if (std::optional<solver::LevelCheck> result = session.checker->result();
        result && session.checker->newestGeneration() == session.generation)
        session.check = std::move(result);
}

const std::optional<Prompt>& prompt() { return session.prompt; }

// The first that applies is shown: a prompt, a message, a pairing step, the opened file's fault,
// why it could not be read, the drawing's first problem, and last the solver's answer.
StatusLine status(Language language, Clock::time_point) {
    if (session.prompt) {
        switch (session.prompt->kind) {
        case EditorPromptKind::Drop: return {dropQuestion(language, session.losses), Tone::Warning};
        case EditorPromptKind::Overwrite: return {overwriteQuestion(language, fileName()), Tone::Warning};
        case EditorPromptKind::Leave: return {promptQuestion(language, EditorPromptKind::Leave), Tone::Plain};
        // The underscore stands for the text cursor behind what has been typed.
        default: return {promptQuestion(language, session.prompt->kind) + session.prompt->typed + "_", Tone::Plain};
        }
    }
    if (session.message) {
        const Message& message = *session.message;
        if (!message.wording) return {saveLine(language, message.save, message.detail), message.tone};
        return {message.wording(language, message.detail), message.tone};
    }
    if (session.pairing) return {pairingLine(language, *session.pairing), Tone::Plain};
    if (session.fileFault)
        return {textForFont(faultMessage(fileName(), *session.fileFault, language == Language::French)), Tone::Fault};
    // Shown only while the drawing is still blank; once something is drawn, its problems and check
    // matter more. Saving goes on refusing all the same.
    if (session.unread && session.draft.level() == blankLevel())
        return {fileName() + ": " + unreadWhy(language), Tone::Fault};
    const std::vector<LevelFault> problems = session.draft.problems();
    if (!problems.empty()) {
        std::string line = problemSentence(language, problems.front());
        // The rest are only counted: with three problems the line ends in " (+2)".
        if (problems.size() > 1) line += " (+" + std::to_string(problems.size() - 1) + ")";
        return {line, Tone::Fault};
    }
    const bool running = session.checker && session.checker->running();
    std::string line = checkLine(language, session.check, running);
    // routesShown has made sure there is a result, so it can be dereferenced here.
    if (routesShown()) line += " - " + checkMarksLine(language, *session.check);
    Tone tone = Tone::Plain;
    if (session.check && session.check->answer == solver::CheckAnswer::Winnable) tone = Tone::Good;
    if (session.check && session.check->answer == solver::CheckAnswer::Unwinnable) tone = Tone::Lost;
    return {line, tone};
}

const std::optional<solver::LevelCheck>& checkResult() { return session.check; }
// The par comes first; the tiles and cells no win needs only once every route is known.
bool routesShown() {
    // The first test also serves callers: where this is true, checkResult holds a value and may be
    // dereferenced.
    return session.check && session.check->answer == solver::CheckAnswer::Winnable && session.check->complete &&
           session.check->routesKnown;
}
bool marksShown() { return session.marks; }
std::optional<int> pairingFrom() { return session.pairingFrom; }

// Unsaved edits go to a file of their own beside the save path's logic, not over the level, so no
// question has to be asked. Without a session or without changes nothing is written.
void keepOnClose() {
    if (!session.open) return;
    // The solver is let go first, before the draft is written; the session itself stays as it is.
    session.checker.reset();
    if (!session.draft.dirty()) return;
    const LevelSave kept = keepDraftText(session.file, session.draft.text());
    const std::string keptName = keptDraftPathOf(session.file).string();
    if (kept.saved())
        std::fprintf(stderr, "velmora: unsaved edits of %s kept in %s\n", session.file.c_str(), keptName.c_str());
    else
        std::fprintf(stderr, "velmora: unsaved edits of %s could not be kept in %s\n", session.file.c_str(),
                     keptName.c_str());
}

} // namespace velmora::editor
