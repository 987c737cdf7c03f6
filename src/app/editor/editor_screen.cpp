/*
 * Puts the level editor on screen and turns keys, typed characters and the mouse into calls on the
 * editor session. An input becomes an EditorAction, through the binding table or by finding the
 * palette tile or cell under the pointer, and perform passes it to the session with the Shift and
 * Ctrl held. While frames are drawn the flow runs the other way: the draft, the check's result and
 * the status line are read back from the session and the pictures, frames and texts are rebuilt
 * from them. The drawing itself lives in the session; what is kept here is drawing objects and the
 * pointer's last place.
 */
#include "app/editor/editor_screen.h"

#include "app/editor/editor_help.h"
#include "app/editor/editor_session.h"
#include "app/editor/editor_wording.h"
#include "app/editor/pointer_line.h"
#include "app/input/key_bindings.h"
#include "app/screens/acting_part.h"
#include "core/tiles/board_legend.h"
#include "core/tiles/tile_codes.h"
#include "player/settings.h"
#include "render/board/scene.h"
#include "render/board/tile_pictures.h"

#include <array>
#include <chrono>

namespace velmora {
namespace {

using Key = sf::Keyboard::Key;

constexpr float kTile = static_cast<float>(kTileSize);
constexpr float kPaletteLeft = 4.f;
// Two units more than a tile's side, so neighbours stand apart by a gap of 2: tile 0 covers 4 to
// 27 and tile 1 starts at 29. The frame round the selected tile is drawn in that gap.
constexpr float kPaletteStep = 25.f;
constexpr float kPaletteSide = 23.f;
constexpr float kPaletteTop = 4.f;
constexpr float kBottomRowTop = kTile * (kRows - 1);
constexpr unsigned kTextSize = 16;
constexpr unsigned kSmallTextSize = 13;  // the budget and the names, two lines in the top row
constexpr float kTextRaise = 7.f;  // the font's line box sits below its top
constexpr float kSceneWidth = kTile * kColumns;
constexpr float kTextGap = 16.f;

const sf::Color kCursorColour{255, 220, 40};
const sf::Color kProblemColour{255, 40, 40};
const sf::Color kReasonColour{255, 0, 220};
const sf::Color kPairingColour{60, 220, 255};
const sf::Color kSelectionColour{255, 255, 255};
const sf::Color kUnneededColour{70, 160, 255};
const sf::Color kUnvisitedColour{255, 150, 0};
const sf::Color kMarkOutline{0, 0, 0, 220};
// Partly transparent, so the twinkling background still shows through behind the texts.
const sf::Color kRowShade{0, 0, 0, 150};
const sf::Color kPlainText{235, 235, 235};
const sf::Color kGoodText{120, 235, 120};
const sf::Color kLostText{255, 170, 40};
const sf::Color kFaultText{255, 90, 90};

// One list for keys, pad, typed characters and mouse. Type, PressPaint, PressRub and Select have
// no entry in kBindings: actionFor and actionAt make them, because they need a character, a cell
// or a palette index with them.
enum class Command {
    Up, Down, Left, Right, Paint, RubOut, Delete, Confirm, Escape, Help, Name, NameEn, Moves,
    Play, Pair, Marks, Type, PressPaint, PressRub, Select,
};

// What an input of the editor asks for, with what came with it.
struct EditorAction {
    Command command;
    char32_t typed = 0;  // Type: the character
    int place = 0;       // PressPaint and PressRub: the cell; Select: the palette's tile
    Held held{};         // the arrows and a press on the board: Shift and Ctrl
};

// Nothing for a command that is not an arrow; perform uses this to send arrows to arrowWith and
// the rest to its switch.
std::optional<Direction> arrowOf(Command command) {
    switch (command) {
    case Command::Up: return Direction::Up;
    case Command::Down: return Direction::Down;
    case Command::Left: return Direction::Left;
    case Command::Right: return Direction::Right;
    default: return std::nullopt;
    }
}

// An arrow with Shift, Ctrl or both: a rectangle, a shift, a selection.
void arrowWith(Direction d, Held held) {
    // Both keys are tested first: either single test would also be true for Ctrl+Shift and would
    // take it for a rectangle or a shift of the drawing.
    if (held.shift && held.control)
        editor::stretchSelection(d);
    else if (held.shift)
        editor::stretchRectangle(d);
    else if (held.control)
        editor::shiftDrawing(d);
    else
        editor::moveCursor(d);
}

// Only keys that type no tile stand here. Tile characters and Ctrl with a letter come in as text
// and go to the session's typeCharacter.
constexpr std::array kBindings{
    bothLayouts(Key::Up, Command::Up),
    bothLayouts(Key::Down, Command::Down),
    bothLayouts(Key::Left, Command::Left),
    bothLayouts(Key::Right, Command::Right),
    bothLayouts(Key::Space, Command::Paint),
    bothLayouts(Key::BackSpace, Command::RubOut),
    bothLayouts(Key::Delete, Command::Delete),
    bothLayouts(Key::Return, Command::Confirm),
    bothLayouts(Key::Escape, Command::Escape),
    bothLayouts(Key::F1, Command::Help),
    bothLayouts(Key::F2, Command::Name),
    bothLayouts(Key::F3, Command::NameEn),
    bothLayouts(Key::F4, Command::Moves),
    bothLayouts(Key::F5, Command::Play),
    bothLayouts(Key::F6, Command::Pair),
    bothLayouts(Key::Tab, Command::Marks),
    // A gamepad: the d-pad moves the cursor, A paints, B leaves.
    onPad(PadButton::Up, Command::Up),
    onPad(PadButton::Down, Command::Down),
    onPad(PadButton::Left, Command::Left),
    onPad(PadButton::Right, Command::Right),
    onPad(PadButton::A, Command::Paint),
    onPad(PadButton::B, Command::Escape),
};

std::optional<int> cellAtPlace(sf::Vector2f at) {
    // Tested before the casts, which round towards zero: a place just left of or above the scene
    // would otherwise count as column 0 or row 0.
    if (at.x < 0.f || at.y < 0.f) return std::nullopt;
    const int column = static_cast<int>(at.x / kTile);
    const int row = static_cast<int>(at.y / kTile);
    if (column >= kColumns || row >= kRows) return std::nullopt;
    return cellAt(column, row);
}

// Searches the same rectangles the palette is drawn with, so a click and the picture under it
// agree. The gaps between tiles belong to no tile.
std::optional<int> paletteIndexAt(sf::Vector2f at) {
    for (int index = 0; index < paletteSize(); ++index)
        if (palettePlace(index).contains(at)) return index;
    return std::nullopt;
}

sf::FloatRect cellPlace(int cell) {
    return {static_cast<float>(columnOf(cell)) * kTile, static_cast<float>(rowOf(cell)) * kTile, kTile, kTile};
}

// Lost and Warning share one colour. Plain leaves the switch and takes the return below it, as
// would a value without a case.
sf::Color toneColour(editor::Tone tone) {
    switch (tone) {
    case editor::Tone::Good: return kGoodText;
    case editor::Tone::Lost:
    case editor::Tone::Warning: return kLostText;
    case editor::Tone::Fault: return kFaultText;
    case editor::Tone::Plain: break;
    }
    return kPlainText;
}

// A text too wide for the room left of the scene's right edge is drawn narrower.
void fitWidth(sf::Text& text, float right) {
    // The text object lives on from frame to frame, so the last squeeze is undone before
    // measuring; otherwise a shortened text would stay narrow.
    text.setScale(1.f, 1.f);
    const sf::FloatRect bounds = text.getGlobalBounds();
    const float room = right - bounds.left;
    // Only the width shrinks. A text 500 wide starting at 100 with its limit at 500 has room for
    // 400 and is drawn at 0.8. The second test keeps an empty text from dividing by zero.
    if (bounds.width > room && bounds.width > 0.f) text.setScale(room / bounds.width, 1.f);
}

// The editor as a part of the screen system: input arrives through actionOf, pointAt and
// releaseAt, the session's clock through follow, and the picture leaves through addLayers.
class EditorScreen final : public ActingPart<EditorAction> {
public:
    // The editor stands in for the menu. During a trial with F5 isShown is false, so this part
    // steps aside while the session stays open.
    bool shownWhen(Screen named) const override { return editor::isShown() && named == Screen::Menu; }

    void build(const Scene& scene) override {
        for (sf::Text* text : {&budgetText_, &namesText_, &selectedText_, &statusText_}) {
            text->setFont(scene.gameFont);
            text->setCharacterSize(kTextSize);
        }
        // Set after the loop, which gives all four texts the larger size. The budget's size is not
        // settled here: drawTexts picks it each frame.
        namesText_.setCharacterSize(kSmallTextSize);
        selectedText_.setPosition(6.f, kBottomRowTop + 8.f - kTextRaise + 4.f);
        // One unit short of a tile; addLayers places it one unit in, so it ends level with the
        // tile's right and bottom edges.
        block_.setSize({kTile - 1.f, kTile - 1.f});
        block_.setFillColor(sf::Color::White);
    }

    bool readsText() const override { return true; }
    bool coolsDown() const override { return false; }

    std::optional<EditorAction> actionFor(Input input, KeyboardLayout layout) const override {
        // The code of a text input is the character itself, so it is passed on whole and not
        // looked up among the keys.
        if (input.device == Input::Device::Text)
            return EditorAction{Command::Type, static_cast<char32_t>(input.code)};
        if (const std::optional<Command> command = actionIn(kBindings, input, layout))
            return EditorAction{*command};
        return std::nullopt;
    }

    // Shift and Ctrl change what the arrows and a press on the board do.
    std::optional<EditorAction> actionOf(const Press& press, KeyboardLayout layout) const override {
        // A press with a place came from the pointer and is resolved by where it landed; one
        // without goes through the bindings.
        std::optional<EditorAction> action =
            press.at ? actionAt(press.input, *press.at, layout) : actionFor(press.input, layout);
        // Attached here for both kinds of press, so neither actionFor nor actionAt has to know
        // about Shift and Ctrl.
        if (action) action->held = press.held;
        return action;
    }

    std::optional<EditorAction> actionAt(Input click, sf::Vector2f at, KeyboardLayout) const override {
        const std::optional<int> index = paletteIndexAt(at);
        // The palette is asked before the board because it lies over cells of row 0. Without this
        // order a click on a tile would count as a press on the cell behind it.
        if (index && click == Input::mouse(sf::Mouse::Left)) return EditorAction{Command::Select, 0, *index};
        // Also reached by a right click on a palette tile and by a click in the gap between two:
        // both count as a press on the cell of row 0 there.
        if (const auto cell = cellAtPlace(at)) {
            if (click == Input::mouse(sf::Mouse::Left)) return EditorAction{Command::PressPaint, 0, *cell};
            if (click == Input::mouse(sf::Mouse::Right)) return EditorAction{Command::PressRub, 0, *cell};
        }
        return std::nullopt;
    }

    // Runs for moves without a button too, which keeps the last place current for the moment a
    // drag begins.
    void pointAt(sf::Vector2f at, const KeyTargets&) override { dragTo(at); }

    void releaseAt(Input, sf::Vector2f at) override {
        // The last stretch is painted before the button is let go: once releaseMouse has run, the
        // session ignores further cells.
        dragTo(at);
        editor::releaseMouse();
    }

    void perform(EditorAction action, const KeyTargets&) override {
        const std::optional<Direction> arrow = arrowOf(action.command);
        // Shift + arrows in a row stretch one rectangle, Ctrl+Shift + arrows one selection:
        // anything else starts the next afresh.
        if (!arrow || !action.held.shift) editor::endKeyGesture();
        // Arrows leave here, whatever is held with them. Their cases in the switch below do
        // nothing and are there so that each command is listed.
        if (arrow) {
            arrowWith(*arrow, action.held);
            return;
        }
        switch (action.command) {
        case Command::Up:
        case Command::Down:
        case Command::Left:
        case Command::Right: break;
        case Command::Paint: editor::paintSelected(); break;
        case Command::RubOut: editor::rubOut(); break;
        case Command::Delete: editor::discard(); break;
        case Command::Confirm: editor::confirm(); break;
        case Command::Escape: editor::escape(); break;
        // With a prompt open F1 does nothing, so the legend does not cover a question waiting for
        // its answer.
        case Command::Help: if (!editor::prompt()) showEditorHelp(); break;
        case Command::Name: editor::askName(); break;
        case Command::NameEn: editor::askNameEn(); break;
        case Command::Moves: editor::askMoves(); break;
        case Command::Play: editor::play(); break;
        case Command::Pair: editor::pairAtCursor(); break;
        case Command::Marks: editor::toggleMarks(); break;
        case Command::Type: editor::typeCharacter(action.typed); break;
        case Command::PressPaint:
        case Command::PressRub:
            // Ctrl is looked at before Shift, so a press with both selects. This differs from the
            // arrows only in that Ctrl alone selects here, where with an arrow it shifts the
            // drawing.
            editor::pressOnCell(action.place, action.command == Command::PressRub,
                                action.held.control ? editor::DragKind::Select
                                : action.held.shift ? editor::DragKind::Rectangle
                                                    : editor::DragKind::Paint);
            break;
        // Here the place is an index into the palette, not a cell, and is turned into a tile code
        // before it reaches the session.
        case Command::Select: editor::select(paletteCode(action.place)); break;
        }
    }

    void follow(const FrameInfo& info) override {
        // The flag tells the session whether play is on screen; a trial ends once it no longer is.
        editor::update(editor::Clock::now(), info.screen == Screen::Play);
    }

    // Nothing to move on here: the session's time passes in follow, and addLayers rebuilds the
    // picture from the session's state.
    void update(Scene&, const FrameInfo&, const ScreenPart&) override {}

    // The board covers the whole scene with the sheet's pictures: when they are opaque,
    // nothing under it would show.
    bool hidesEverythingUnder() const override { return currentTileSheetOpaque(settings.alternativeColours); }

    // Layers go in from the bottom up: the tiles, the start's block on its floor, the marks with
    // the palette, the texts and last the pair numbers. Each is refilled just before it is added.
    void addLayers(SceneDrawables&, const FrameInfo&, LayerSink& sink) override {
        const Language language = settings.language;
        const sf::Texture* sheet = sheetTexture();
        drawBoard(sheet);
        sink.add(board_);
        const LevelDraft& draft = editor::draft();
        // Without a start in the drawing there is no block to show. With several, only the first
        // in cell order gets one.
        if (const auto start = startCell(draft)) {
            const sf::FloatRect place = cellPlace(*start);
            block_.setPosition(place.left + 1.f, place.top + 1.f);
            sink.add(block_);
        }
        drawMarks(sheet);
        sink.add(marks_);
        drawTexts(language);
        sink.add(budgetText_);
        sink.add(namesText_);
        sink.add(selectedText_);
        sink.add(statusText_);
        for (const sf::Text& label : pairLabels_) sink.add(label);
    }

private:
    // The drag under way follows the pointer: pointer events land cells apart on a fast
    // drag (and more so at the small window sizes), so every cell on the path between the
    // last place and this one is painted.
    void dragTo(sf::Vector2f at) {
        // Both places are needed for a path, so the first known place of the pointer paints
        // nothing by itself. For a rectangle or a selection the cells on the way are passed too,
        // and the last one decides its far corner.
        if (editor::dragging() && lastPointer_)
            for (const int cell : cellsCrossed(*lastPointer_, at)) editor::dragOverCell(cell);
        // Kept without a drag as well: otherwise a new drag would start its path where the last
        // one ended and paint a line across the board.
        lastPointer_ = at;
    }

    static std::optional<int> startCell(const LevelDraft& draft) {
        for (int cell = 0; cell < kCellCount; ++cell)
            if (draft.codeAt(cell) == tile::OccupiedFloor) return cell;
        return std::nullopt;
    }

    const sf::Texture* sheetTexture() { return currentTileSheet(settings.alternativeColours); }

    void drawBoard(const sf::Texture* sheet) {
        const LevelDraft& draft = editor::draft();
        // The opaque flag is asked for only when there is a sheet; with none the pictures count as
        // not opaque.
        board_.clear(sheet, sheet != nullptr && currentTileSheetOpaque(settings.alternativeColours));
        for (int cell = 0; cell < kCellCount; ++cell) {
            // The background twinkles as in play: the sparkles of the board underneath.
            int32_t code = draft.codeAt(cell);
            // Only the picture is swapped: the draft still holds Background, and so does what is
            // saved. Cells with another tile keep their own picture.
            if (code == tile::Background && board[static_cast<std::size_t>(cell)].load() >= tile::SparkleFadeLast)
                code = board[static_cast<std::size_t>(cell)].load();
            board_.addPicture(code, cellPlace(cell));
        }
        // The editor's rows: shaded so their texts read over the twinkling background.
        board_.addFill({0.f, 0.f, kSceneWidth, kTile}, kRowShade);
        board_.addFill({0.f, kBottomRowTop, kSceneWidth, kTile}, kRowShade);
    }

    // Where several frames meet on one cell, the order here decides which stays visible: problems
    // come after the check's marks, and the cursor after both, so it can be found on any cell.
    void drawMarks(const sf::Texture* sheet) {
        const LevelDraft& draft = editor::draft();
        marks_.clear(sheet);
        for (int index = 0; index < paletteSize(); ++index) {
            marks_.addPicture(paletteCode(index), palettePlace(index));
            // The start, as the board shows it: the block on its floor.
            if (paletteCode(index) == tile::OccupiedFloor) {
                const sf::FloatRect place = palettePlace(index);
                // Five units off each side of a 23-unit tile leave a white block of 13 with its
                // floor showing round it.
                marks_.addFill({place.left + 5.f, place.top + 5.f, place.width - 10.f, place.height - 10.f},
                               sf::Color::White);
            }
        }
        // routesShown is true only when there is a check result, which is what allows the loops
        // below to dereference it.
        if (editor::marksShown() && editor::routesShown()) {
            // Outlined in black so that each reads on every tile and in both colour sets, and
            // shaped apart (a frame, a square in the middle) so that a cell can show both.
            for (const int cell : editor::checkResult()->unneededCells) {
                const sf::FloatRect place = cellPlace(cell);
                marks_.addFrame(place, 5.f, kMarkOutline);
                // Set in by 1 and 3 thick over a black frame 5 thick: one unit of black is left on
                // either side of the colour.
                marks_.addFrame({place.left + 1.f, place.top + 1.f, place.width - 2.f, place.height - 2.f}, 3.f,
                                kUnneededColour);
            }
            for (const int cell : editor::checkResult()->unvisitedCells) {
                const sf::FloatRect place = cellPlace(cell);
                const float middleX = place.left + place.width / 2.f, middleY = place.top + place.height / 2.f;
                // A black square of 14 under a coloured one of 10, both centred, leaves an outline
                // 2 wide.
                marks_.addFill({middleX - 7.f, middleY - 7.f, 14.f, 14.f}, kMarkOutline);
                marks_.addFill({middleX - 5.f, middleY - 5.f, 10.f, 10.f}, kUnvisitedColour);
            }
        }
        // Problems are framed whether or not the marks are switched on, as are the frames that
        // follow.
        for (const int cell : draft.problemCells()) marks_.addFrame(cellPlace(cell), 3.f, kProblemColour);
        // The cells the reason an unwinnable drawing gives, always framed: they are the answer.
        if (const auto& check = editor::checkResult(); check && check->answer == solver::CheckAnswer::Unwinnable && check->complete)
            for (const int cell : check->reason.cells) marks_.addFrame(cellPlace(cell), 3.f, kReasonColour);
        if (const auto from = editor::pairingFrom()) marks_.addFrame(cellPlace(*from), 3.f, kPairingColour);
        // The region counts in cells, so columns 2 to 4 have left 2 and width 3 and give a frame
        // from 2 to 5 tile widths.
        if (const auto& region = draft.selection()) {
            const sf::FloatRect place{static_cast<float>(region->left) * kTile, static_cast<float>(region->top) * kTile,
                                      static_cast<float>(region->width()) * kTile, static_cast<float>(region->height()) * kTile};
            marks_.addFrame(place, 4.f, kMarkOutline);
            marks_.addFrame({place.left + 1.f, place.top + 1.f, place.width - 2.f, place.height - 2.f}, 2.f,
                            kSelectionColour);
        }
        marks_.addFrame(cellPlace(draft.cursor()), 2.f, kCursorColour);
        for (int index = 0; index < paletteSize(); ++index) {
            if (paletteCode(index) != draft.selected()) continue;
            // Grown by 2 on each side, the 23-unit place becomes 27 wide, so a frame 2 thick fills
            // the gaps and leaves the picture itself uncovered.
            sf::FloatRect place = palettePlace(index);
            place.left -= 2.f;
            place.top -= 2.f;
            place.width += 4.f;
            place.height += 4.f;
            marks_.addFrame(place, 2.f, kCursorColour);
        }
    }

    void drawTexts(Language language) {
        const LevelDraft& draft = editor::draft();
        const int32_t selected = draft.selected();
        // A code without a character in the legend is shown as a question mark.
        const char character = characterOfCode(selected).value_or('?');
        // Right of the palette: the budget alone, or the budget over the names once taken.
        const std::string names = namesLine(language, draft.level());
        // The first free place right of the palette, worked out from its size so that a longer
        // legend pushes the texts along. Ten tiles would give 4 + 250 + 6 = 260.
        const float pastPalette = kPaletteLeft + kPaletteStep * static_cast<float>(paletteSize()) + 6.f;
        budgetText_.setCharacterSize(names.empty() ? kTextSize : kSmallTextSize);
        // Alone, the budget sits at 5 in the larger size; with names below, both shrink and the
        // budget moves up to -2 so that two lines fit in the row.
        budgetText_.setPosition(pastPalette, names.empty() ? kPaletteTop + 4.f - kTextRaise + 4.f : -2.f);
        // The star tells that the drawing has changes not yet saved.
        showText(budgetText_, budgetLine(language, draft.level().moves) + (draft.dirty() ? " *" : ""));
        fitWidth(budgetText_, kSceneWidth - 4.f);
        namesText_.setPosition(pastPalette, 13.f);
        showText(namesText_, names);
        fitWidth(namesText_, kSceneWidth - 4.f);
        showText(selectedText_,
                 std::string(1, character) + " : " + paletteName(language, selected) + cellText(draft.cursor()));
        const editor::StatusLine status = editor::status(language, editor::Clock::now());
        statusText_.setFont(*selectedText_.getFont());
        statusText_.setCharacterSize(kTextSize);
        // A prompt takes the whole bottom row, because a typed name needs the room.
        const bool wholeRow = editor::prompt().has_value();
        // Measured from the selected tile's text, so that text must already hold this frame's
        // words; its name differs in length from tile to tile.
        const float left = wholeRow ? 6.f
                                    : selectedText_.getGlobalBounds().left +
                                          selectedText_.getGlobalBounds().width + kTextGap;
        statusText_.setPosition(left, selectedText_.getPosition().y);
        showText(statusText_, status.text);
        statusText_.setFillColor(toneColour(status.tone));
        // Fitted last, since the room depends on the position and the width on the words just set.
        fitWidth(statusText_, kSceneWidth - 6.f);
        // Hidden by colour and not left out: the layer is added every frame, and the status takes
        // its height and font from this text.
        selectedText_.setFillColor(wholeRow ? sf::Color::Transparent : kPlainText);
        drawPairLabels(draft);
    }

    // Each pair's number on both its teleporters, so the player sees which go together.
    void drawPairLabels(const LevelDraft& draft) {
        const auto& pairs = draft.level().teleporters;
        // Two labels for each pair, side by side: pair k uses 2k and 2k + 1, so the third pair has
        // labels 4 and 5, both reading "3". The number is the pair's place in the list, not
        // something stored with it.
        pairLabels_.resize(pairs.size() * 2);
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            const std::array<int, 2> ends{pairs[k].first, pairs[k].second};
            for (std::size_t end = 0; end < 2; ++end) {
                sf::Text& label = pairLabels_[k * 2 + end];
                label.setFont(*selectedText_.getFont());
                label.setCharacterSize(14);
                label.setOutlineThickness(2.f);
                label.setOutlineColor(sf::Color::Black);
                showText(label, std::to_string(k + 1));
                const sf::FloatRect place = cellPlace(ends[end]);
                label.setPosition(place.left + 2.f, place.top - 2.f);
            }
        }
    }

    TilePictures board_;
    // Holds the palette's pictures as well as the frames, so both are drawn above the shade of the
    // top row.
    TilePictures marks_;
    sf::RectangleShape block_;
    sf::Text budgetText_;
    sf::Text namesText_;
    sf::Text selectedText_;
    sf::Text statusText_;
    std::vector<sf::Text> pairLabels_;
    // The pointer's last place in the scene, with or without a button held; empty until the
    // pointer first moves or a button is released.
    std::optional<sf::Vector2f> lastPointer_;
};

} // namespace

// Used for drawing and for finding the tile under a click; a change here moves both together.
sf::FloatRect palettePlace(int index) {
    return {kPaletteLeft + kPaletteStep * static_cast<float>(index), kPaletteTop, kPaletteSide, kPaletteSide};
}

ScreenPart& editorScreen() {
    // Built at the first call and not at program start, then the same object for each caller.
    static EditorScreen screen;
    return screen;
}

} // namespace velmora
