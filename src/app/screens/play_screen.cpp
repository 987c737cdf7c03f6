#include "app/screens/play_screen.h"

#include "app/aids/aids.h"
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

#include <array>

namespace velmora {
namespace {

using Key = sf::Keyboard::Key;

// Escape leaves the level, as the pad's B and Start do; every other key of play is one
// the player may bind anew (app/options/controls.h), the game's own until then: the
// arrows and the layout's letters move, R restarts, K skips, M mutes, and the aids
// (Backspace, U, Y, H) and the legend (F1) sit on keys the game leaves unused.
constexpr std::array kFixedBindings{
    bothLayouts(Key::Escape, Action::LeaveLevel),
    onPad(PadButton::B, Action::LeaveLevel),
    onPad(PadButton::Start, Action::LeaveLevel),
};

// A left click on a cell in the block's row or column: the move of the direction key
// towards it (one move, however far the cell). Anywhere else, nothing.
Action moveTowards(sf::Vector2f at) {
    if (at.x < 0.f || at.y < 0.f) return Action::None;
    const auto column = static_cast<int>(at.x) / kTileSize;
    const auto row = static_cast<int>(at.y) / kTileSize;
    if (column >= kColumns || row >= kRows) return Action::None;
    const int32_t block = playerCell.load();
    const int blockColumn = columnOf(block);
    const int blockRow = rowOf(block);
    if (row == blockRow && column != blockColumn)
        return column < blockColumn ? Action::MoveLeft : Action::MoveRight;
    if (column == blockColumn && row != blockRow)
        return row < blockRow ? Action::MoveUp : Action::MoveDown;
    return Action::None;
}

class PlayScreen final : public ScreenPart {
public:
    bool shownWhen(Screen named) const override { return named == Screen::Play; }

    Action actionFor(Input input, KeyboardLayout layout) const override {
        const Action controlled = controlledAction(currentControls(), input, layout);
        return controlled != Action::None ? controlled : actionIn(kFixedBindings, input, layout);
    }

    // Left: a move towards the cell clicked; right: undo, as Backspace.
    Action actionAt(Input click, sf::Vector2f at, KeyboardLayout) const override {
        if (click == Input::mouse(sf::Mouse::Left)) return moveTowards(at);
        if (click == Input::mouse(sf::Mouse::Right)) return Action::Undo;
        return Action::None;
    }

    // requestMove checks the move guards itself (moves left, moves enabled, the board's
    // edge), so a move key only has to say which way; the aids follow the move.
    void perform(Action action, const KeyTargets& targets) override {
        switch (action) {
        case Action::ToggleMute: toggleMute(targets.audio); break;
        case Action::LeaveLevel: leaveLevelToMenu(); break;
        case Action::RestartLevel: resetLevel(); break;
        case Action::SkipLevel: requestSkip(); break;
        case Action::MoveDown: aids::playMove(Direction::Down); break;
        case Action::MoveUp: aids::playMove(Direction::Up); break;
        case Action::MoveRight: aids::playMove(Direction::Right); break;
        case Action::MoveLeft: aids::playMove(Direction::Left); break;
        case Action::Undo:
            if (aids::undo() == aids::UndoOutcome::Undone) playActionCue(targets.audio, ActionSound::Undo);
            break;
        case Action::Redo:
            if (aids::redo() == aids::RedoOutcome::Redone) playActionCue(targets.audio, ActionSound::Step);
            break;
        case Action::Hint: aids::askForHint(); break;
        case Action::ShowLegend: showLegend(); break;
        default: break;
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

ScreenPart& playScreen() {
    static PlayScreen screen;
    return screen;
}

} // namespace velmora
