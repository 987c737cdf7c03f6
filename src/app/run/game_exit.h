#pragma once
// The ways out of the game: the close button and the menu's Quit, a close asked for by a
// signal, a lost display, and a file the game cannot do without.
#include "app/run/shell.h"

#include <string>

namespace velmora {

// Stops the endless workers, gives the console back and closes the window; the main loop
// then ends and saves.
void closeGame(Shell& shell);

// Writes the records when they changed, then the save file (keepAtExit). A file found
// unreadable at start-up is left as it is (the player's data may still be in it), a lock
// another process would not let go of within about 2 s is done without, and a folder in
// the save's place keeps the save from being written: each with a line on stderr.
void saveGame();

// The one line on stderr for an end with status -1: the file and what is wrong with it.
// Returns -1, the status to end with.
int failOnFile(const std::string& file, const std::string& reason);

// SIGTERM, SIGHUP and SIGINT ask for a close like the window's close button: the main
// loop sees the request and saves. A signal the game was started with ignored (nohup, a
// background job) stays ignored.
void handleCloseSignals();
bool closeRequestedBySignal();

// From the moment the workers exist: any exit stops them first (an sf::Thread still
// running at exit would hold the process for ever), and a lost display ends the game at
// once with status 1, saving as a close would once saving is allowed.
void guardEveryExit();
// Whether a lost display may write the save: only once the save was read (or the defaults
// would overwrite it), and no more once the game ended without saving.
void allowSaveOnLostDisplay(bool allowed);

} // namespace velmora
