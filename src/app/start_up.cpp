#include "app/start_up.h"

#include "app/console.h"
#include "app/fullscreen.h"
#include "app/game_exit.h"
#include "app/how_to_play.h"
#include "app/main_loop.h"
#include "app/menu.h"
#include "app/options/options_screen.h"
#include "app/records_overview.h"
#include "app/resolution.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/window_setup.h"
#include "app/worker_inventory.h"
#include "core/board.h"
#include "core/tile_codes.h"
#include "core/game_state.h"
#include "levels/catalogue.h"
#include "levels/level_flow.h"
#include "levels/save_file.h"
#include "render/overlay_texts.h"
#include "render/scene.h"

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
