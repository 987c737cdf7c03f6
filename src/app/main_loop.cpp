#include "app/main_loop.h"

#include "app/aids/aids.h"
#include "app/game_exit.h"
#include "app/key_dispatch.h"
#include "app/menu.h"
#include "app/resolution.h"
#include "app/screens.h"
#include "app/sound_cues.h"
#include "app/worker_inventory.h"
#include "core/game_state.h"
#include "levels/catalogue.h"
#include "levels/keeping.h"
#include "levels/level_flow.h"
#include "levels/save_file.h"
#include "levels/settings.h"
#include "render/effects.h"
#include "render/frame.h"

#include <SFML/Window/Event.hpp>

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
    SfmlWindowSize windowSize(shell.window);
    handlePress(keyTargets(shell, windowSize), press);
    return rebuildTileMap(shell);
}

// A place in the window, in scene units: through the window's view, whatever the window's
// size and the view's viewport.
sf::Vector2f scenePoint(const Shell& shell, int x, int y) {
    return shell.window.mapPixelToCoords({x, y});
}

void onPointerMoved(Shell& shell, int x, int y) {
    SfmlWindowSize windowSize(shell.window);
    handlePointer(keyTargets(shell, windowSize), scenePoint(shell, x, y));
}

// One event of the window. False when the game cannot go on.
bool handleEvent(Shell& shell, const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: closeGame(shell); return true;
    case sf::Event::KeyPressed: return onPress(shell, Press::key(event.key.code));
    case sf::Event::MouseMoved:
        onPointerMoved(shell, event.mouseMove.x, event.mouseMove.y);
        return true;
    case sf::Event::MouseButtonPressed:
        return onPress(shell, Press::click(event.mouseButton.button,
                                           scenePoint(shell, event.mouseButton.x,
                                                      event.mouseButton.y)));
    default: break;
    }
    if (const std::optional<PadEvent> pad = padEventOf(event))
        for (PadButton button : shell.gamepads.feed(*pad, Gamepads::Clock::now()))
            if (!onPress(shell, Press::pad(button))) return false;
    return true;
}

// Drains the event queue, then presses again the pad directions held. False when the
// game cannot go on.
bool handleEvents(Shell& shell) {
    sf::Event event;
    while (shell.window.pollEvent(event))
        if (!handleEvent(shell, event)) return false;
    if (shell.window.isOpen())
        for (PadButton button : shell.gamepads.repeats(Gamepads::Clock::now()))
            if (!onPress(shell, Press::pad(button))) return false;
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
    const FrameInfo info = frameInfo();
    updateScreenParts(shell.scene, info);
    drawShownFrame(shell.window, shell.scene, info);
    shell.window.setFramerateLimit(kFrameRate);
    shell.window.display();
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
