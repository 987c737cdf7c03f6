#include "app/key_dispatch.h"

#include "app/aids/aids.h"
#include "app/key_bindings.h"
#include "app/how_to_play.h"
#include "app/legend.h"
#include "app/menu.h"
#include "app/overlays.h"
#include "app/resolution.h"
#include "core/cool_down.h"
#include "core/game_state.h"
#include "levels/level_flow.h"
#include "levels/progress.h"
#include "levels/selection.h"
#include "levels/settings.h"

namespace velmora {
namespace {

void activateEntry(const KeyTargets& targets) {
    if (activateMenuEntry(targets.windowSize) == MenuOutcome::Quit) targets.quit();
}

void playIfAsked(const KeyTargets& targets, MenuOutcome outcome) {
    if (outcome == MenuOutcome::PlaySelectSound) playSelectSound(targets.audio);
}

} // namespace

void dispatchKey(const KeyTargets& targets, sf::Keyboard::Key key) {
    const Screen screen = screenShown(currentLevel.load(), selectionOpen.load());
    // requestMove checks the move guards itself (moves left, moves enabled, the board's
    // edge), so a move key only has to say which way; the aids follow the move.
    switch (actionFor(key, settings.keyboardLayout, screen)) {
    case Action::None: break;
    case Action::ActivateEntry: activateEntry(targets); break;
    case Action::StartLevel: confirmSelection(); break;
    case Action::ToggleMute: toggleMute(targets.audio); break;
    case Action::ResumeAtProgress: quickResume(); break;
    case Action::LeaveLevel: leaveLevelToMenu(); break;
    case Action::RestartLevel: resetLevel(); break;
    case Action::SkipLevel: requestSkip(); break;
    case Action::CursorUp: playIfAsked(targets, moveMenuCursorUp()); break;
    case Action::CursorDown: playIfAsked(targets, moveMenuCursorDown()); break;
    case Action::PreviousLevel: stepSelectionLeft(); break;
    case Action::NextLevel: stepSelectionRight(); break;
    case Action::MoveDown: aids::playMove(Direction::Down); break;
    case Action::MoveUp: aids::playMove(Direction::Up); break;
    case Action::MoveRight: aids::playMove(Direction::Right); break;
    case Action::MoveLeft: aids::playMove(Direction::Left); break;
    case Action::Undo:
        if (aids::undo() == aids::UndoOutcome::Undone) playAction(targets.audio, ActionSound::Undo);
        break;
    case Action::Hint: aids::askForHint(); break;
    case Action::ShowLegend: showLegend(); break;
    }
}

void handleKeyPress(const KeyTargets& targets, sf::Keyboard::Key key) {
    if (!inputReady.load()) return;
    // The key that closes the legend or an overlay goes no further: the level underneath
    // never sees it. F1 turns the legend into the how-to-play overlay.
    if (legendShown()) {
        hideLegend();
        if (key == sf::Keyboard::F1) showHowToPlay();
    } else if (!closeOverlayOnKey()) {
        dispatchKey(targets, key);
    }
    startCoolDown();
}

} // namespace velmora
