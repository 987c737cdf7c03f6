#pragma once
// The way into the level editor from elsewhere in the game (the custom-levels screen, the
// command line). Main thread only.
#include <filesystem>

namespace velmora {

// Opens the editor on `file`; a file that does not exist yet starts a new level there.
// `backToCustomLevels`: Escape out of the editor returns to the custom-levels screen, not
// to the menu.
void openEditor(const std::filesystem::path& file, bool backToCustomLevels);

// --edit FILE, before start-up: opens the editor on FILE, to be shown once the game starts.
// A path that cannot hold a level file (a folder, a FIFO, a file too large, a folder that
// does not exist) is refused with one line on stderr, and false.
bool openEditorOnStart(const std::filesystem::path& file);

// Whether the editor is open (shown, or playing its drawing with F5).
bool editorOpen();

} // namespace velmora
