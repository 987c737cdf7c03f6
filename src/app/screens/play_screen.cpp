#include "app/screens/play_screen.h"

#include "app/aids/aids.h"
#include "app/aids/solution_show.h"
#include "app/sound/audio.h"
#include "app/overlays/legend.h"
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

// A left click on a cell in the block's row or column: the move of the direction key
// towards it (one move, however far the cell). Anywhere else, nothing.
std::optional<PlayAction> moveTowards(sf::Vector2f at) {
    if (at.x < 0.f || at.y < 0.f) return std::nullopt;
    const auto column = static_cast<int>(at.x) / kTileSize;
    const auto row = static_cast<int>(at.y) / kTileSize;
    if (column >= kColumns || row >= kRows) return std::nullopt;
    const int32_t block = playerCell.load();
    const int blockColumn = columnOf(block);
    const int blockRow = rowOf(block);
    if (row == blockRow && column != blockColumn)
        return column < blockColumn ? PlayAction::MoveLeft : PlayAction::MoveRight;
    if (column == blockColumn && row != blockRow)
        return row < blockRow ? PlayAction::MoveUp : PlayAction::MoveDown;
    return std::nullopt;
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

    // Left: a move towards the cell clicked; right: undo, as Backspace.
    std::optional<PlayAction> actionAt(Input click, sf::Vector2f at, KeyboardLayout) const override {
        if (click == Input::mouse(sf::Mouse::Left)) return moveTowards(at);
        if (click == Input::mouse(sf::Mouse::Right)) return PlayAction::Undo;
        return std::nullopt;
    }

    // requestMove checks the move guards itself (moves left, moves enabled, the board's
    // edge), so a move key only has to say which way; the aids follow the move.
    void perform(PlayAction action, const KeyTargets& targets) override {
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
        }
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
};

} // namespace

ActingPart<PlayAction>& playScreen() {
    static PlayScreen screen;
    return screen;
}

} // namespace velmora
