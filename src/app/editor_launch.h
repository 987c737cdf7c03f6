#pragma once
// The way into the level editor from elsewhere in the game (the custom-levels screen, the
// command line). Main thread only.
#include <filesystem>

namespace velmora {

// Opens the editor on `file`; a file that does not exist yet starts a new level there.
// `backToCustomLevels`: Escape out of the editor returns to the custom-levels screen, not
// to the menu.
void openEditor(const std::filesystem::path& file, bool backToCustomLevels);

// Whether the editor is open (shown, or playing its drawing with F5).
bool editorOpen();

} // namespace velmora
