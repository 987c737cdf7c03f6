#include "app/custom_levels/pack_end_screen.h"

#include "app/custom_levels/custom_end_wording.h"
#include "app/custom_levels/custom_levels_screen.h"
#include "app/custom_levels/custom_pars.h"
#include "app/custom_levels/custom_won.h"
#include "app/editor/editor_launch.h"
#include "app/input/key_bindings.h"
#include "app/screens/acting_part.h"
#include "app/sound/audio.h"
#include "levels/builtin/catalogue.h"
#include "levels/format/level_file.h"
#include "player/level_flow.h"
#include "player/records.h"
#include "render/panels/message_panel.h"

#include <array>
#include <optional>

namespace velmora {
namespace {

using Key = sf::Keyboard::Key;

enum class PackEndAction { Onward, ToMenu, ToggleMute };

// Return and Escape keep the sense they have on the list; the pad as on the menu.
constexpr std::array kBindings{
    bothLayouts(Key::Return, PackEndAction::Onward),
    bothLayouts(Key::Escape, PackEndAction::ToMenu),
    bothLayouts(Key::M, PackEndAction::ToggleMute),
    onPad(PadButton::A, PackEndAction::Onward),
    onPad(PadButton::B, PackEndAction::ToMenu),
    onPad(PadButton::Start, PackEndAction::ToMenu),
};

const sf::FloatRect kPanelBox{150.f, 200.f, 660.f, 240.f};

struct Ending {
    int levelCount = 0;
    bool backToList = false;  // the pack was played from the list
    std::optional<CustomLevelWon> won;  // its last level, when won
    LevelFile wonLevel;                 // that level, for its par
};

struct EndState {
    std::optional<Ending> shown;
    uint32_t packsSeen = 0;
    uint32_t winsSeen = 0;  // wins noted up to the last pack's end
} state;

// A level of the pack as the par search reads it: the catalogue holds its cells as code + 1
// and each teleporter pair both ways.
LevelFile levelFileOf(int32_t level) {
    LevelFile file;
    const LevelGrid& cells = grid(level);
    for (std::size_t cell = 0; cell < cells.size(); ++cell) file.codes[cell] = cells[cell] - 1;
    file.moves = moveBudget(level);
    const TeleportPairs& pairs = teleportPairs(level);
    for (std::size_t i = 0; i < pairs.entries.size() && i < pairs.exits.size(); ++i)
        if (pairs.entries[i] < pairs.exits[i]) file.teleporters.push_back({pairs.entries[i], pairs.exits[i]});
    return file;
}

void openEnding() {
    Ending ending;
    ending.levelCount = levelSlotCount() - kLevelCount;
    ending.backToList = customLevelsOpen();
    const std::optional<CustomLevelWon> won = lastCustomLevelWon();
    // A win of this pack, not of one left earlier whose slots this pack now holds.
    if (won && customLevelsWonCount() != state.winsSeen && won->level < levelSlotCount() &&
        customLevelHash(won->level) == won->hash) {
        ending.won = won;
        ending.wonLevel = levelFileOf(won->level);
    }
    state.winsSeen = customLevelsWonCount();
    state.shown = ending;
}

MessageContents contentsOf(const Ending& ending, Language language) {
    MessageContents contents;
    contents.lines.push_back({packEndTitle(language, ending.levelCount), 28});
    if (ending.won) {
        const CustomLevelWon& won = *ending.won;
        const std::optional<ParAnswer> par = customLevelPars().answerFor(won.hash);
        const int32_t record = fewestMovesFor(won.level).value_or(won.moves);
        contents.lines.push_back(
            {packEndLevelLine(language, levelName(language, won.level), won.moves, par, record), 20});
        if (won.newRecord()) contents.lines.push_back({packEndNewRecord(language), 20, true});
        contents.star = par && par->kind == ParAnswer::Kind::Proven && won.moves <= par->moves;
    } else {
        contents.lines.push_back({packEndNoWin(language), 20});
    }
    contents.lines.push_back({packEndKeys(language, ending.backToList), 18});
    return contents;
}

class PackEndScreen final : public ActingPart<PackEndAction> {
public:
    void build(const Scene& scene) override { font_ = &scene.gameFont; }

    bool shownWhen(Screen named) const override { return state.shown && named == Screen::Menu && !editorOpen(); }

    std::optional<PackEndAction> actionFor(Input input, KeyboardLayout layout) const override {
        return actionIn(kBindings, input, layout);
    }

    void perform(PackEndAction action, const KeyTargets& targets) override {
        switch (action) {
        case PackEndAction::Onward: {
            const bool backToList = state.shown->backToList;
            state.shown.reset();
            if (!backToList && targets.quit) targets.quit();
            break;
        }
        case PackEndAction::ToMenu:
            state.shown.reset();
            closeCustomLevels();
            break;
        case PackEndAction::ToggleMute: toggleMute(targets.audio); break;
        }
    }

    // Noted before the list hears of the same end: whether the list was open tells where
    // Return goes. The editor's trial play ends in the editor.
    void follow(const FrameInfo&) override {
        if (packsEnded() == state.packsSeen) return;
        state.packsSeen = packsEnded();
        if (!editorOpen()) openEnding();
    }

    void update(Scene&, const FrameInfo&, const ScreenPart&) override {
        if (!state.shown) return;
        // Asked again each frame until answered: the search pauses whenever no screen that
        // shows pars was in sight, and drops what was waiting.
        parsInSight();
        if (const auto& won = state.shown->won; won && !customLevelPars().answerFor(won->hash))
            customLevelPars().ask({{won->hash, state.shown->wonLevel}});
        MessageContents now = contentsOf(*state.shown, settings.language);
        if (contents_ == now) return;
        if (font_ != nullptr) panel_.build(*font_, now, kPanelBox);
        contents_ = std::move(now);
    }

    void addLayers(SceneDrawables&, const FrameInfo&, LayerSink& sink) override { sink.add(panel_); }

    void reset() override {
        state = {};
        state.packsSeen = packsEnded();
        state.winsSeen = customLevelsWonCount();
        contents_.reset();
    }

private:
    const sf::Font* font_ = nullptr;
    MessagePanel panel_;
    std::optional<MessageContents> contents_;
};

} // namespace

ScreenPart& packEndScreen() {
    static PackEndScreen screen;
    return screen;
}

} // namespace velmora
