/*
 * Runs a screen of two pages where the player switches extras and binds the controls of play.
 * Inputs and clicks become an OptionsAction that perform carries out on the shared `state`, except
 * while a new key is awaited, when capture spends the input on the binding. A change is put in
 * force first and written to its file right after. Each update builds the panel's contents afresh
 * from `state`, the extras and the controls, and compares them with those last shown.
 */
#include "app/options/options_screen.h"

#include "app/input/key_bindings.h"
#include "app/sound/audio.h"
#include "app/options/controls.h"
#include "app/options/extras_file.h"
#include "app/options/key_names.h"
#include "app/options/options_wording.h"
#include "player/settings.h"
#include "render/panels/options_panel.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace velmora {
namespace {

using Key = sf::Keyboard::Key;

constexpr std::array kBindings{
    bothLayouts(Key::Return, OptionsAction::ActivateEntry),
    bothLayouts(Key::Escape, OptionsAction::BackToMenu),
    bothLayouts(Key::M, OptionsAction::ToggleMute),
    bothLayouts(Key::Up, OptionsAction::CursorUp),
    bothLayouts(Key::Down, OptionsAction::CursorDown),
    bothLayouts(Key::Left, OptionsAction::PreviousPage),
    bothLayouts(Key::Right, OptionsAction::NextPage),
    onPad(PadButton::A, OptionsAction::ActivateEntry),
    onPad(PadButton::B, OptionsAction::BackToMenu),
    onPad(PadButton::Start, OptionsAction::BackToMenu),
    onPad(PadButton::Up, OptionsAction::CursorUp),
    onPad(PadButton::Down, OptionsAction::CursorDown),
    onPad(PadButton::Left, OptionsAction::PreviousPage),
    onPad(PadButton::Right, OptionsAction::NextPage),
};

// The values are used as indexes, into state.picked and as the panel's tab number, so their order
// must match the tabs listed in contentsNow and tested in actionAt.
enum class Page { Extras, Controls };

// The extras' lines, then one that switches them all; the actions' lines, then the game's
// own keys back.
constexpr std::size_t kExtrasLines = kExtraCount + 1;
constexpr std::size_t kControlsLines = kControlCount + 1;

struct OptionsState {
    bool open = false;
    Page page = Page::Extras;
    // One cursor a page, so turning away and back finds the same line picked. Each must stay below
    // its page's lineCount, because contentsNow indexes the rows with it.
    std::array<std::size_t, 2> picked{};
    std::optional<std::size_t> awaiting;  // the action whose new key is awaited
    std::string foot;                     // what just happened, instead of the keys
    bool footWarns = false;
};
OptionsState state;

std::size_t lineCount(Page page) { return page == Page::Extras ? kExtrasLines : kControlsLines; }
std::size_t& picked() { return state.picked[static_cast<std::size_t>(state.page)]; }

const char* wording(const ExtraRow& row, Language l) { return l == Language::English ? row.english : row.french; }
const char* wording(const ControlRow& row, Language l) { return l == Language::English ? row.english : row.french; }

bool allExtrasOn() {
    const ExtraStates& states = extraStates();
    return std::all_of(states.begin(), states.end(), [](bool on) { return on; });
}

void say(std::string words, bool warns) {
    state.foot = std::move(words);
    state.footWarns = warns;
}

// When the file cannot be written the change stays in force all the same, and the foot warns that
// the file was left as it was.
void keepExtras() {
    if (!writeExtrasFile()) say(fileLeftAsItWas(settings.language, "extras.sav"), true);
}

void keepControls() {
    if (!writeControlsFile()) say(fileLeftAsItWas(settings.language, "controls.sav"), true);
}

void changeExtra(std::size_t line) {
    if (line < kExtraCount) {
        setExtra(kExtraRows[line].extra, !extraOn(kExtraRows[line].extra));
    } else {
        ExtraStates all{};
        // One extra off is enough to make allExtrasOn false, so the line then switches them all
        // on; only with every one on does it switch them all off.
        all.fill(!allExtrasOn());
        setExtraStates(all);
    }
    keepExtras();
}

// On an action's line nothing is bound yet: the line is noted as awaiting, and bindAwaited
// finishes the work with the next captured input. The line after the actions drops every binding
// at once.
void changeControl(std::size_t line) {
    if (line < kControlCount) {
        state.awaiting = line;
        say(waitingForKey(settings.language, wording(kControlRows[line], settings.language)), false);
        return;
    }
    setControls({});
    // Said before the file is written, so that a warning from keepControls replaces it instead of
    // being replaced.
    say(std::string(defaultKeysBack(settings.language)), false);
    keepControls();
}

// The code is read as a pad button or a key according to the device. Mouse inputs must not come
// here; bindAwaited returns before labelling one.
std::string inputLabel(Input input, Language l) {
    if (input.device == Input::Device::Gamepad) return padLabel(static_cast<PadButton>(input.code), l);
    return keyLabel(static_cast<Key>(input.code), l);
}

// The key or button awaited: bound unless the game keeps it or another action has it.
void bindAwaited(Input input) {
    // Needs a line awaiting, which capture checks. The wait is cleared before any return, so a
    // refused input ends it too and the line must be activated again.
    const std::size_t row = *state.awaiting;
    state.awaiting.reset();
    say({}, false);
    const Language l = settings.language;
    // Escape and mouse clicks give up the wait in silence. This stands before bindRefusal, which
    // would otherwise have Escape reported as kept by the game.
    if (input == Input::key(Key::Escape) || input.device == Input::Device::Mouse) return;
    // Worked on as a copy: the controls in force change only once the input has been accepted and
    // bound.
    Controls controls = currentControls();
    if (const std::optional<BindRefusal> refusal = bindRefusal(controls, row, input, settings.keyboardLayout)) {
        if (refusal->takenBy)
            say(keyTakenBy(l, inputLabel(input, l), wording(kControlRows[*refusal->takenBy], l)), true);
        else
            say(std::string(keyKeptByGame(l)), true);
        return;
    }
    bind(controls, row, input);
    setControls(controls);
    keepControls();
}

// The separator goes in front of each key but the first: Up and W read "Up arrow, W" in English.
std::string keysLine(std::size_t row, Language l) {
    std::string line;
    for (const Key key : keysOf(currentControls(), row, settings.keyboardLayout))
        line += (line.empty() ? "" : ", ") + keyLabel(key, l);
    return line.empty() ? std::string(noKey(l)) : line;
}

// The rows follow kExtraRows and kControlRows, with the line for all of them last, because a row's
// index is what changeExtra and changeControl receive.
OptionsPanelContents contentsNow(Language l) {
    OptionsPanelContents contents;
    contents.title = optionsTitle(l);
    contents.tabs = {std::string(extrasTab(l)), std::string(controlsTab(l))};
    contents.tab = static_cast<std::size_t>(state.page);
    if (state.page == Page::Extras) {
        for (const ExtraRow& row : kExtraRows)
            contents.rows.push_back({wording(row, l), std::string(extraState(l, extraOn(row.extra))), {},
                                     extraOn(row.extra), false});
        contents.rows.push_back({std::string(allExtrasLine(l, allExtrasOn())), {}, {}, false, false});
    } else {
        contents.headings = {std::string(controlsHeading(l, 0)), std::string(controlsHeading(l, 1)),
                             std::string(controlsHeading(l, 2))};
        for (std::size_t row = 0; row < kControlCount; ++row) {
            const std::optional<PadButton> pad = padOf(currentControls(), row);
            // An empty `awaiting` equals no row, so the dots replace the keys only on the line
            // whose new key is awaited.
            contents.rows.push_back({wording(kControlRows[row], l), state.awaiting == row ? "..." : keysLine(row, l),
                                     pad ? padLabel(*pad, l) : std::string(noKey(l)), false, false});
        }
        contents.rows.push_back({std::string(defaultKeysLine(l)), {}, {}, false, false});
    }
    contents.rows[picked()].picked = true;
    contents.foot = state.foot.empty() ? std::string(optionsFoot(l, state.page == Page::Controls)) : state.foot;
    contents.footWarns = state.footWarns;
    return contents;
}

// Leaves both cursors alone, but drops an awaited key and the last message, which belong to the
// page being left.
void turnTo(Page page) {
    state.page = page;
    state.awaiting.reset();
    say({}, false);
}

class OptionsScreen final : public ActingPart<OptionsAction> {
public:
    // Only the address is kept, so the scene's font must outlive its use in update.
    void build(const Scene& scene) override { font_ = &scene.gameFont; }

    bool shownWhen(Screen named) const override { return state.open && named == Screen::Menu; }

    std::optional<OptionsAction> actionFor(Input input, KeyboardLayout layout) const override {
        return actionIn(kBindings, input, layout);
    }

    // A click on a line changes it (pointing has picked it), one on a tab turns to it, one
    // anywhere else goes back to the menu.
    std::optional<OptionsAction> actionAt(Input click, sf::Vector2f at, KeyboardLayout) const override {
        if (click != Input::mouse(sf::Mouse::Left)) return std::nullopt;
        if (optionsRowAt(at.x, at.y, lineCount(state.page))) return OptionsAction::ActivateEntry;
        if (const std::optional<std::size_t> tab = optionsTabAt(at.x, at.y))
            return *tab == 0 ? OptionsAction::PreviousPage : OptionsAction::NextPage;
        return OptionsAction::BackToMenu;
    }

    // Held still while a key is awaited, so the highlight stays on the line being bound.
    void pointAt(sf::Vector2f at, const KeyTargets&) override {
        if (state.awaiting) return;
        if (const std::optional<std::size_t> row = optionsRowAt(at.x, at.y, lineCount(state.page)))
            picked() = *row;
    }

    bool capture(Input input, const KeyTargets&) override {
        if (!state.awaiting) return false;
        bindAwaited(input);
        return true;
    }

    void perform(OptionsAction action, const KeyTargets& targets) override {
        // The cursor wraps at both ends: the controls have 13 actions and one line more, so `last`
        // is 13, Up from 0 goes to 13 and Down from 13 goes to 0.
        const std::size_t last = lineCount(state.page) - 1;
        switch (action) {
        case OptionsAction::ActivateEntry:
            // Clears the old message before the change, so that whatever the change says remains
            // in the foot.
            say({}, false);
            if (state.page == Page::Extras)
                changeExtra(picked());
            else
                changeControl(picked());
            break;
        // Clearing the whole state is what closes the screen, as `open` is false by default; the
        // cursors and the message go with it.
        case OptionsAction::BackToMenu: state = {}; break;
        case OptionsAction::ToggleMute: toggleMute(targets.audio); break;
        case OptionsAction::CursorUp: picked() = picked() == 0 ? last : picked() - 1; break;
        case OptionsAction::CursorDown: picked() = picked() == last ? 0 : picked() + 1; break;
        // Each of these two goes to a fixed page rather than stepping, so Left on the extras stays
        // there.
        case OptionsAction::PreviousPage: turnTo(Page::Extras); break;
        case OptionsAction::NextPage: turnTo(Page::Controls); break;
        }
    }

    // Laid out again only when what it shows has changed (a language switched meanwhile
    // included).
    void update(Scene&, const FrameInfo&, const ScreenPart&) override {
        OptionsPanelContents now = contentsNow(settings.language);
        if (shown_ == now) return;
        if (font_ != nullptr) panel_.build(*font_, now);
        shown_ = std::move(now);
    }

    void addLayers(SceneDrawables&, const FrameInfo&, LayerSink& sink) override { sink.add(panel_); }
    bool hidesEverythingUnder() const override { return true; }

    // Goes further than closing: the extras and the controls in force return to their defaults as
    // well, without passing through keepExtras or keepControls.
    void reset() override {
        state = {};
        shown_.reset();
        resetExtras();
        resetControls();
    }

private:
    const sf::Font* font_ = nullptr;
    OptionsPanel panel_;
    // What the last update showed; empty at first and after reset, so the next update finds a
    // difference.
    std::optional<OptionsPanelContents> shown_;
};

} // namespace

// Starts from a cleared state, so the screen opens on the extras with the first line picked and no
// message left from before.
void openOptions() {
    state = {};
    state.open = true;
}

bool optionsOpen() { return state.open; }

// Must come before the first change on the screen: openOptions reads no file, and a write of the
// extras puts down the state of every one, so those not yet read would be written as off.
void readOptionFiles() {
    readExtrasFile();
    readControlsFile();
}

ActingPart<OptionsAction>& optionsScreen() {
    // Made at the first call and kept until the program ends, so every caller gets the same
    // screen.
    static OptionsScreen screen;
    return screen;
}

} // namespace velmora
