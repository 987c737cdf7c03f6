/*
 * Shuts down in a fixed order: workers, then console, then window.
 */
#include "app/game_exit.h"

#include "app/console.h"
#include "app/worker_inventory.h"

namespace velmora {

void closeGame(Shell& shell) {
    stopEndlessWorkers();
    showConsole();
    shell.window.close();
}

} // namespace velmora
