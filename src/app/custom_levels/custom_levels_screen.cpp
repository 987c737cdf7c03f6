#include "app/custom_levels/custom_levels_screen.h"

#include "app/aids/aids.h"
#include "app/sound/audio.h"
#include "app/custom_levels/custom_levels_rows.h"
#include "app/custom_levels/custom_levels_wording.h"
#include "app/custom_levels/custom_pars.h"
#include "app/custom_levels/code_note.h"
#include "app/custom_levels/level_code_exchange.h"
#include "app/window/clipboard.h"
#include "app/editor/editor_launch.h"
#include "app/input/key_bindings.h"
#include "app/custom_levels/level_pars.h"
#include "app/screens/acting_part.h"
#include "levels/builtin/catalogue.h"
#include "player/level_flow.h"
#include "levels/folder/level_folder_reading.h"
#include "levels/format/level_code.h"
#include "player/records.h"
#include "render/panels/custom_levels_panel.h"

#include <algorithm>
#include <array>
#include <optional>
#include <system_error>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Key = sf::Keyboard::Key;

constexpr auto kRowsShown = static_cast<int>(kCustomRowsShown);

enum class CustomLevelsAction {
    StartLevel,  // plays the picked line
    BackToMenu,
    CursorUp,
    CursorDown,
    PreviousPage,
    NextPage,
    EditLevel,
    NewLevel,
    ToggleMute,
    PickPointed,  // a click on a line not yet picked
    CopyLevelCode,   // C: the picked level's code to the clipboard
    PasteLevelCode,  // Ctrl+V: a code from the clipboard into the level folder
};

// Ctrl+V, as the keyboard types it.
constexpr char32_t kControlV = 0x16;

// Keys the menu and play use keep their sense here (Return plays, Escape goes back, the
// arrows choose); E, N, C and Ctrl+V are the list's own. A pad as on the menu.
constexpr std::array kBindings{
    bothLayouts(Key::Return, CustomLevelsAction::StartLevel),
    bothLayouts(Key::Escape, CustomLevelsAction::BackToMenu),
    bothLayouts(Key::Up, CustomLevelsAction::CursorUp),
    bothLayouts(Key::Down, CustomLevelsAction::CursorDown),
    bothLayouts(Key::PageUp, CustomLevelsAction::PreviousPage),
    bothLayouts(Key::PageDown, CustomLevelsAction::NextPage),
    bothLayouts(Key::E, CustomLevelsAction::EditLevel),
    bothLayouts(Key::N, CustomLevelsAction::NewLevel),
    bothLayouts(Key::M, CustomLevelsAction::ToggleMute),
    bothLayouts(Key::C, CustomLevelsAction::CopyLevelCode),
    Binding{Input::text(kControlV), true, true, CustomLevelsAction::PasteLevelCode},
    onPad(PadButton::A, CustomLevelsAction::StartLevel),
    onPad(PadButton::B, CustomLevelsAction::BackToMenu),
    onPad(PadButton::Start, CustomLevelsAction::BackToMenu),
    onPad(PadButton::Up, CustomLevelsAction::CursorUp),
    onPad(PadButton::Down, CustomLevelsAction::CursorDown),
};

// The folder's full path, as the empty page names it.
std::string absoluteFolder() {
    std::error_code error;
    const fs::path where = fs::absolute(kLevelFolder, error);
    return textForFont((error ? kLevelFolder : where).string()) + "/";
}

struct ScreenState {
    bool open = false;
    LevelFolder folder;
    std::string where;           // the folder's full path, as an empty page names it
    std::vector<ListLine> lines;
    std::optional<fs::path> pickedPath;  // picked again once the folder's new listing comes
    int picked = 0;
    int firstShown = 0;
    int pointed = -1;            // the line under the pointer, -1 for none
    uint32_t packsSeen = 0;
    std::optional<CodeNote> note;  // after C or Ctrl+V, until the next action
    bool updatedThisFrame = false;
    bool shownLastFrame = false;
} state;

ParSearch& pars() { return customLevelPars(); }

// The proof of a pasted level, apart from the list's pars so that it never waits behind
// them.
ParSearch& pasteProof() {
    static ParSearch& search = *new ParSearch;
    return search;
}

// A level's par, wherever it was proven.
std::optional<ParAnswer> parFor(uint64_t hash) {
    if (auto answer = pars().answerFor(hash)) return answer;
    return pasteProof().answerFor(hash);
}

// Never destroyed: the way out stops it from an exit handler, which may run after the
// static objects are gone.
LevelFolderReading& folderReading() {
    static LevelFolderReading& reading = *new LevelFolderReading;
    return reading;
}

void keepPickedInView() {
    const int count = static_cast<int>(state.lines.size());
    state.picked = std::clamp(state.picked, 0, std::max(0, count - 1));
    if (state.picked < state.firstShown) state.firstShown = state.picked;
    if (state.picked >= state.firstShown + kRowsShown) state.firstShown = state.picked - kRowsShown + 1;
    state.firstShown = std::clamp(state.firstShown, 0, std::max(0, count - kRowsShown));
}

// Reads the folder again, on its worker: the lines shown stay until its new listing comes.
void readFolderAgain() {
    state.pickedPath.reset();
    if (state.picked >= 0 && state.picked < static_cast<int>(state.lines.size()))
        state.pickedPath = pathOn(state.folder, state.lines[static_cast<std::size_t>(state.picked)]);
    state.where = absoluteFolder();
    folderReading().start();
}

// Takes what the reading found since the last frame: a new listing keeps the line picked
// where it still stands; each playable level read has its par asked for.
void takeFolderNews() {
    const LevelFolderReading::News news = folderReading().takeNews(state.folder);
    if (news.relisted) {
        state.lines = listLines(state.folder);
        for (std::size_t i = 0; state.pickedPath && i < state.lines.size(); ++i)
            if (pathOn(state.folder, state.lines[i]) == *state.pickedPath) state.picked = static_cast<int>(i);
        keepPickedInView();
    }
    std::vector<std::pair<uint64_t, LevelFile>> unsolved;
    const bool proving = state.note && state.note->kind == CodeNote::Kind::Saved;
    for (const FolderLevel* level : news.read)
        if (level->level && !(proving && level->hash == state.note->hash) && !pasteProof().answerFor(level->hash))
            unsolved.emplace_back(level->hash, *level->level);
    if (!unsolved.empty()) pars().ask(unsolved);
}

// Plays the picked line: its level with the rest of its pack after it, or a pack from its
// first level; nothing for a file that cannot be played.
void playPicked() {
    if (state.lines.empty()) return;
    const std::optional<LinePlay> play = playOn(state.folder, state.lines[static_cast<std::size_t>(state.picked)]);
    if (!play) return;
    // Nothing may read the catalogue's custom slots by index while they change.
    waitForLoadLevel();
    aids::stopAids();
    setCustomLevels(play->levels, play->fileNames);
    startPackLevel(kLevelCount + play->first);
}

void editPicked() {
    if (state.lines.empty()) return;
    if (const FolderLevel* level = levelOn(state.folder, state.lines[static_cast<std::size_t>(state.picked)]))
        openEditor(level->file, true);
}

void startNewLevel() {
    std::error_code error;
    fs::create_directories(kLevelFolder, error);
    openEditor(freshLevelFile(), true);
}

void copyPicked() {
    if (state.lines.empty()) return;
    const ListLine& line = state.lines[static_cast<std::size_t>(state.picked)];
    const FolderLevel* level = levelOn(state.folder, line);
    if (level == nullptr) {
        state.note = CodeNote{CodeNote::Kind::PackHasNone, {}, {}, {}, 0};
        return;
    }
    const std::string name = shownName(*level, settings.language);
    const std::optional<std::string> code = codeOn(state.folder, line);
    if (!code) {
        state.note = CodeNote{CodeNote::Kind::FileHasNone, name, {}, {}, 0};
        return;
    }
    putOnClipboard(*code);
    state.note = CodeNote{CodeNote::Kind::Copied, name, {}, {}, 0};
}

// Takes a code from the clipboard: saved as a new file, picked in the list once it is read
// again, and proven on a worker of its own while the note waits for the answer.
void pasteCode() {
    PastedLevel pasted = saveCodedLevel(clipboardText(2 * kLongestLevelCode));
    if (pasted.refusal) {
        state.note = CodeNote{CodeNote::Kind::Refused, {}, *pasted.refusal, {}, 0};
        return;
    }
    const std::string fileName = textForFont(pasted.saved.path.filename().string());
    if (!pasted.saved.save.saved()) {
        state.note = CodeNote{CodeNote::Kind::NotSaved, fileName, {}, pasted.saved.save, 0};
        return;
    }
    state.note = CodeNote{CodeNote::Kind::Saved, fileName, {}, {}, pasted.hash};
    pasteProof().ask({{pasted.hash, pasted.level}});
    readFolderAgain();
    state.pickedPath = pasted.saved.path;
}

void stepPicked(int by) {
    state.picked += by;
    keepPickedInView();
}

CustomLevelsContents contentsNow(Language language) {
    CustomLevelsContents contents{customLevelsTitle(language), customLevelsHeadings(language), {}, false, false,
                                  {}, {}, customLevelsFoot(language, state.lines.empty())};
    const LevelFolderReading& reading = folderReading();
    const std::string note = state.note ? codeNoteLine(language, *state.note, pasteProof().answerFor(state.note->hash)) : "";
    if (state.lines.empty()) {
        contents.emptyLines = reading.listed() ? emptyFolderLines(language, state.folder.exists, state.where)
                                               : listingLines(language, state.where);
        contents.detail = note;
        return contents;
    }
    const int count = static_cast<int>(state.lines.size());
    const int last = std::min(count, state.firstShown + kRowsShown);
    for (int i = state.firstShown; i < last; ++i) {
        contents.rows.push_back(rowOn(state.folder, state.lines[static_cast<std::size_t>(i)], currentRecords(),
                                      parFor, language));
        contents.rows.back().picked = i == state.picked;
    }
    contents.moreAbove = state.firstShown > 0;
    contents.moreBelow = last < count;
    contents.detail = !note.empty()        ? note
                      : reading.finished() ? detailOn(state.folder, state.lines[static_cast<std::size_t>(state.picked)], language)
                                           : readingDetail(language, reading.filesRead(), reading.filesListed());
    return contents;
}

// The line a click at `at` lands on, -1 for none.
int lineAt(sf::Vector2f at) {
    const int row = customRowAt(at.x, at.y);
    if (row < 0) return -1;
    const int line = state.firstShown + row;
    return line < static_cast<int>(state.lines.size()) ? line : -1;
}

class CustomLevelsScreen final : public ActingPart<CustomLevelsAction> {
public:
    void build(const Scene& scene) override { font_ = &scene.gameFont; }

    // The editor opened from the list stands in its place until it is left.
    bool shownWhen(Screen named) const override {
        return state.open && named == Screen::Menu && !editorOpen();
    }

    std::optional<CustomLevelsAction> actionFor(Input input, KeyboardLayout layout) const override {
        return actionIn(kBindings, input, layout);
    }

    // A click on a line picks it; a click on the line picked plays it, as Return.
    std::optional<CustomLevelsAction> actionAt(Input click, sf::Vector2f at, KeyboardLayout) const override {
        if (click != Input::mouse(sf::Mouse::Left)) return std::nullopt;
        const int line = lineAt(at);
        if (line < 0) return std::nullopt;
        return line == state.picked ? CustomLevelsAction::StartLevel : CustomLevelsAction::PickPointed;
    }

    void pointAt(sf::Vector2f at, const KeyTargets&) override { state.pointed = lineAt(at); }

    void perform(CustomLevelsAction action, const KeyTargets& targets) override {
        // A note says what C or Ctrl+V did, until the next action.
        state.note.reset();
        switch (action) {
        case CustomLevelsAction::CopyLevelCode: copyPicked(); break;
        case CustomLevelsAction::PasteLevelCode: pasteCode(); break;
        case CustomLevelsAction::StartLevel: playPicked(); break;
        case CustomLevelsAction::BackToMenu: closeCustomLevels(); break;
        case CustomLevelsAction::CursorUp: stepPicked(-1); break;
        case CustomLevelsAction::CursorDown: stepPicked(1); break;
        case CustomLevelsAction::PreviousPage: stepPicked(-kRowsShown); break;
        case CustomLevelsAction::NextPage: stepPicked(kRowsShown); break;
        case CustomLevelsAction::EditLevel: editPicked(); break;
        case CustomLevelsAction::NewLevel: startNewLevel(); break;
        case CustomLevelsAction::ToggleMute: toggleMute(targets.audio); break;
        case CustomLevelsAction::PickPointed:
            if (state.pointed >= 0) {
                state.picked = state.pointed;
                keepPickedInView();
            }
            break;
        }
    }

    // A pack's end opens it, whoever started the pack, but for the editor's trial play,
    // which goes back to the editor. The pars are searched only while the list is in sight.
    void follow(const FrameInfo&) override {
        if (packsEnded() != state.packsSeen) {
            state.packsSeen = packsEnded();
            if (!editorOpen()) openCustomLevels();
        }
        state.shownLastFrame = state.updatedThisFrame;
        state.updatedThisFrame = false;
        if (!state.shownLastFrame) {
            folderReading().stop();
            pasteProof().pause();
            state.note.reset();
        }
        if (!takeParsInSight()) pars().pause();
    }

    // The folder is read again each time the screen comes into sight (a level may have
    // been drawn, saved or won meanwhile), on its worker, and the lines fill in as its
    // files are read; the page is laid out again when what it shows has changed.
    void update(Scene&, const FrameInfo&, const ScreenPart&) override {
        if (!state.shownLastFrame) readFolderAgain();
        state.updatedThisFrame = true;
        parsInSight();
        takeFolderNews();
        CustomLevelsContents now = contentsNow(settings.language);
        if (shown_ == now) return;
        if (font_ != nullptr) panel_.build(*font_, now);
        shown_ = std::move(now);
    }

    // Ctrl+V comes as the character the keyboard types for it.
    bool readsText() const override { return true; }

    void addLayers(SceneDrawables&, const FrameInfo&, LayerSink& sink) override { sink.add(panel_); }
    bool hidesEverythingUnder() const override { return true; }

    void reset() override {
        stopCustomLevelsWorkers();
        state = {};
        state.packsSeen = packsEnded();
        shown_.reset();
    }

private:
    const sf::Font* font_ = nullptr;
    CustomLevelsPanel panel_;
    std::optional<CustomLevelsContents> shown_;
};

} // namespace

void openCustomLevels() { state.open = true; }
void closeCustomLevels() { state.open = false; }
bool customLevelsOpen() { return state.open; }

void stopCustomLevelsWorkers() {
    pars().pause();
    pasteProof().pause();
    folderReading().stop();
}

ScreenPart& customLevelsScreen() {
    static CustomLevelsScreen screen;
    return screen;
}

} // namespace velmora
