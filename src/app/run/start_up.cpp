#include "app/run/start_up.h"

#include "app/run/console.h"
#include "app/window/fullscreen.h"
#include "app/run/game_exit.h"
#include "app/overlays/how_to_play.h"
#include "app/run/main_loop.h"
#include "app/screens/menu.h"
#include "app/options/options_screen.h"
#include "app/overlays/records_overview.h"
#include "app/window/resolution.h"
#include "app/screens/screens.h"
#include "app/run/shell.h"
#include "app/window/window_setup.h"
#include "app/run/worker_inventory.h"
#include "core/board.h"
#include "core/tiles/tile_codes.h"
#include "core/game_state.h"
#include "levels/builtin/catalogue.h"
#include "player/level_flow.h"
#include "player/save_file.h"
#include "render/panels/overlay_texts.h"
#include "render/board/scene.h"

#include <memory>

namespace velmora {
namespace {

void buildScene(Scene& scene) {
    buildShapes(scene);
    loadGameFont(scene);
    buildTexts(scene);
    buildOverlayTexts(scene);
    buildMenuBar(scene);
    buildPlayerBlock(scene);
}

void applySavedSettings(sf::RenderWindow& window) {
    readSaveFile();
    applySettingsToMenu();
    SfmlWindowSize windowSize(window);
    setResolution(windowSize);
    applySavedFullscreen(window);
}

// Straight into play, as New game enters level 0.
void openOnLevel(int level) {
    currentLevel = level;
    showLevelName(level);
    launchLoadLevel();
}

} // namespace

int startUp(int firstLevel) {
    handleCloseSignals();
    hideConsole();
    fillBoard(tile::Background);

    // Large, and the workers read the board while it lives: kept off the stack and alive
    // until the loop has ended.
    auto shell = std::make_unique<Shell>();
    if (auto failure = startAudio(shell->audio)) return failOnFile(failure->file, failure->reason);

    openGameWindow(shell->window);
    buildScene(shell->scene);
    buildScreenParts(shell->scene);
    // The colours setting is not read yet: the first sheet is always the normal one.
    const char* sheet = tileSheetPath(false);
    if (!loadTileMap(shell->scene, sheet)) return failOnFile(sheet, tileSheetProblem(sheet));

    connectTeleportFlash();
    startWindowWorkers();
    guardEveryExit();
    setWindowIcon(shell->window);
    applySavedSettings(shell->window);
    allowSaveOnLostDisplay(true);
    buildLevelTables();
    connectRecords();
    readHowToPlaySeen();
    readOptionFiles();
    if (firstLevel >= 0) openOnLevel(firstLevel);
    return runMainLoop(*shell);
}

} // namespace velmora
