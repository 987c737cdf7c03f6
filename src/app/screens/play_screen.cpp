#include "app/screens/play_screen.h"

#include "app/aids/aids.h"
#include "app/aids/solution_show.h"
#include "app/sound/audio.h"
#include "app/overlays/legend.h"
#include "app/screens/click_walk.h"
#include "app/screens/menu.h"
#include "app/options/controls.h"
#include "app/sound/sound_cues.h"
#include "core/board.h"
#include "core/game_state.h"
#include "levels/builtin/catalogue.h"
#include "player/level_flow.h"
#include "render/panels/hud_text.h"

#include <optional>

namespace velmora {
namespace {

// The board cell at `at` (scene units), if the place lies on the board.
std::optional<int> cellAtPlace(sf::Vector2f at) {
    if (at.x < 0.f || at.y < 0.f) return std::nullopt;
    const auto column = static_cast<int>(at.x) / kTileSize;
    const auto row = static_cast<int>(at.y) / kTileSize;
    if (column >= kColumns || row >= kRows) return std::nullopt;
    return cellAt(column, row);
}

class PlayScreen final : public ActingPart<PlayAction> {
public:
    bool shownWhen(Screen named) const override { return named == Screen::Play; }

    // The player's bindings, else the game's own (app/options/controls.h), then the fixed ones.
    std::optional<PlayAction> actionFor(Input input, KeyboardLayout layout) const override {
        if (const std::optional<PlayAction> controlled = controlledAction(currentControls(), input, layout))
            return controlled;
        return actionIn(kPlayFixedBindings, input, layout);
    }

    // Left: the block walks to the cell clicked (app/screens/click_walk.h); right: undo, as
    // Backspace.
    std::optional<PlayAction> actionAt(Input click, sf::Vector2f at, KeyboardLayout) const override {
        if (click == Input::mouse(sf::Mouse::Left) && cellAtPlace(at)) return PlayAction::WalkToPointer;
        if (click == Input::mouse(sf::Mouse::Right)) return PlayAction::Undo;
        return std::nullopt;
    }

    // A click points at its place just before it is taken: the cell it walks to.
    void pointAt(sf::Vector2f at, const KeyTargets&) override { pointed_ = cellAtPlace(at); }

    // requestMove checks the move guards itself (moves left, moves enabled, the board's
    // edge), so a move key only has to say which way; the aids follow the move.
    void perform(PlayAction action, const KeyTargets& targets) override {
        // Whatever else the player asks for stops the walk a click started.
        click_walk::stop();
        switch (action) {
        case PlayAction::ToggleMute: toggleMute(targets.audio); break;
        case PlayAction::LeaveLevel: leaveLevelToMenu(); break;
        case PlayAction::RestartLevel: resetLevel(); break;
        case PlayAction::SkipLevel: requestSkip(); break;
        case PlayAction::MoveDown: aids::playMove(Direction::Down); break;
        case PlayAction::MoveUp: aids::playMove(Direction::Up); break;
        case PlayAction::MoveRight: aids::playMove(Direction::Right); break;
        case PlayAction::MoveLeft: aids::playMove(Direction::Left); break;
        case PlayAction::Undo:
            if (aids::undo() == aids::UndoOutcome::Undone) playActionCue(targets.audio, ActionSound::Undo);
            break;
        case PlayAction::Redo:
            if (aids::redo() == aids::RedoOutcome::Redone) playActionCue(targets.audio, ActionSound::Step);
            break;
        case PlayAction::Hint: aids::askForHint(); break;
        case PlayAction::ShowSolution: aids::startSolutionShow(); break;
        case PlayAction::BackToWinnable:
            if (aids::backToWinnable() == aids::UndoOutcome::Undone) playActionCue(targets.audio, ActionSound::Undo);
            break;
        case PlayAction::ShowLegend: showLegend(); break;
        case PlayAction::WalkToPointer:
            if (pointed_) click_walk::clickOn(*pointed_, click_walk::Clock::now());
            break;
        }
    }

    void update(Scene&, const FrameInfo&, const ScreenPart&) override { click_walk::follow(click_walk::Clock::now()); }

    void reset() override {
        click_walk::reset();
        pointed_.reset();
    }

    // Level name, level number, help line, moves left.
    void addLayers(SceneDrawables& scene, const FrameInfo& info, LayerSink& sink) override {
        showText(scene.levelNameText, info.levelName);
        sink.add(Layer::LevelName);
        // A level from a file is numbered by its place in the pack.
        const int32_t level = info.currentLevel;
        showText(scene.levelNumberText, levelNumber(isCustomLevel(level) ? level - kLevelCount : level));
        sink.add(Layer::LevelNumber);
        sink.add(Layer::Help);
        addMovesLeft(scene, info, sink);
    }

private:
    std::optional<int> pointed_;
};

} // namespace

ActingPart<PlayAction>& playScreen() {
    static PlayScreen screen;
    return screen;
}

} // namespace velmora
