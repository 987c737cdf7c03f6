#include "app/run/main_loop.h"

#include "app/aids/aids.h"
#include "app/aids/solution_show.h"
#include "app/window/fullscreen.h"
#include "app/run/game_exit.h"
#include "app/run/test_status.h"
#include "app/input/key_dispatch.h"
#include "app/screens/menu.h"
#include "app/window/resolution.h"
#include "app/screens/screens.h"
#include "app/sound/sound_cues.h"
#include "app/run/worker_inventory.h"
#include "core/game_state.h"
#include "levels/builtin/catalogue.h"
#include "player/keeping.h"
#include "player/level_flow.h"
#include "player/save_file.h"
#include "player/settings.h"
#include "render/board/effects.h"
#include "render/frame.h"

#include <SFML/Window/Event.hpp>

#include <chrono>

namespace velmora {
namespace {

constexpr unsigned kFrameRate = 30;

// Reads the sheet of the colours setting again, so a change of colours shows at once.
// Once the window has closed nothing is drawn any more: a texture made without a window
// could only fail, and turn a normal close into a failed one that saves nothing.
bool rebuildTileMap(Shell& shell) {
    if (!shell.window.isOpen()) return true;
    return loadTileMap(shell.scene, tileSheetPath(settings.alternativeColours));
}

// The tile sheet is gone: stop the workers so the process can end, and save nothing. The
// alternative sheet may be asked for by the save itself, at every start: say how to get
// back into the game.
int abandon(Shell& shell) {
    allowSaveOnLostDisplay(false);
    stopEndlessWorkers();
    shell.window.close();
    const char* sheet = tileSheetPath(settings.alternativeColours);
    std::string reason = tileSheetProblem(sheet);
    if (settings.alternativeColours)
        reason += "; the alternative colours need it: restore the file, or delete " +
                  kSavePath.relative_path().lexically_normal().string() +
                  " to start in the normal colours";
    return failOnFile(sheet, reason);
}

KeyTargets keyTargets(Shell& shell, WindowSize& windowSize) {
    return {shell.audio, windowSize, [&shell] { closeGame(shell); }};
}

// Handled or dropped, every press (a key, a mouse button, a pad button) is followed by a
// rebuild of the tile map. False when that rebuild failed.
bool onPress(Shell& shell, const Press& press) {
    GameWindowSize windowSize(shell.window);
    handlePress(keyTargets(shell, windowSize), press);
    return rebuildTileMap(shell);
}

// F11 or Alt+Return, on every screen: the window's business, never a screen's (Return
// with Alt held reaches no screen). Not held back by the input cool-down, which the Alt
// key's own press has just started; a held key's repeats are ignored by the switch.
void onFullscreenKey(Shell& shell) {
    switchFullscreen(shell.window, std::chrono::steady_clock::now());
}

// One event of the window. False when the game cannot go on.
bool handleEvent(Shell& shell, const sf::Event& event) {
    test_status::noteEvent(event);
    if (event.type == sf::Event::Closed) {
        closeGame(shell);
        return true;
    }
    if (event.type == sf::Event::KeyPressed && switchesFullscreen(event.key)) {
        onFullscreenKey(shell);
        return true;
    }
    const auto toScene = [&shell](sf::Vector2i pixel) { return shell.window.mapPixelToCoords(pixel); };
    const PlayerInput input = shell.input.read(event, toScene, InputMapping::Clock::now());
    if (input.pointedAt) {
        GameWindowSize windowSize(shell.window);
        handlePointer(keyTargets(shell, windowSize), *input.pointedAt);
    }
    for (const Press& press : input.presses)
        if (!onPress(shell, press)) return false;
    if (input.typed || input.released) {
        GameWindowSize windowSize(shell.window);
        if (input.typed) handleText(keyTargets(shell, windowSize), *input.typed);
        if (input.released)
            handleRelease(keyTargets(shell, windowSize), input.released->button, input.released->at);
    }
    return true;
}

// Drains the event queue, then presses again the pad directions held. False when the
// game cannot go on.
bool handleEvents(Shell& shell) {
    sf::Event event;
    while (shell.window.pollEvent(event))
        if (!handleEvent(shell, event)) return false;
    if (shell.window.isOpen())
        for (const Press& press : shell.input.repeats(InputMapping::Clock::now()))
            if (!onPress(shell, press)) return false;
    if (closeRequestedBySignal() && shell.window.isOpen()) closeGame(shell);
    return true;
}

FrameInfo frameInfo() {
    FrameInfo info = frameInfoFromGameState();
    if (info.currentLevel >= 0) info.moveBudget = moveBudget(info.currentLevel);
    info.levelName = levelNameText;
    for (std::size_t entry = 0; entry < menuEntries.size(); ++entry)
        info.menuEntries[entry] = menuEntries[entry];
    info.menuBarPosition = {menuBarPosition.x, menuBarPosition.y};
    info.fadeAlpha = static_cast<uint8_t>(completionFadeAlpha);
    return info;
}

void presentFrame(Shell& shell) {
    applyPublishedEffects(shell.scene);
    playPendingSounds(shell.audio);
    keepMusicPlaying(shell.audio);
    aids::update(aids::Clock::now());
    aids::stepSolutionShow(aids::Clock::now());
    const FrameInfo info = frameInfo();
    updateScreenParts(shell.scene, info);
    drawShownFrame(shell.window, shell.scene, info);
    shell.window.setFramerateLimit(kFrameRate);
    shell.window.display();
    test_status::frameShown();
}

} // namespace

int runMainLoop(Shell& shell) {
    startLoopWorker();
    while (shell.window.isOpen()) {
        if (!handleEvents(shell)) return abandon(shell);
        if (currentLevel.load() != -1) completionStep();
        retryDeferredKeeping();
        if (!rebuildTileMap(shell)) return abandon(shell);
        // A close during this turn's events still lets the turn's logic run; there is
        // just no window left to draw in.
        if (shell.window.isOpen()) presentFrame(shell);
    }
    allowSaveOnLostDisplay(false);
    saveGame();
    return 0;
}

} // namespace velmora
