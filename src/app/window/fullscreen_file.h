#pragma once
// Whether the game was last shown fullscreen, kept in a small file of its own beside the
// save (whose one-line form stays as it is):
//
//   velmora-fullscreen 1
//   on
//
// ("off" for the window). It gets the care of the other small files: written whole to a new
// file renamed over the old one, never through a link, and never replacing a file that
// could not be read or that is not of this form (a newer game's, or the player's own). A
// missing, unreadable or foreign file means the window. Main thread only.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

inline const std::filesystem::path kFullscreenPath = "./Ressources/fullscreen.sav";

// The text of the file for `fullscreen`.
std::string formatFullscreenFile(bool fullscreen);
// What a file's text says: nullopt for a text not of this form. A byte-order mark and
// carriage returns before the line breaks are read past.
std::optional<bool> parseFullscreenFile(std::string_view text);

// Start-up: reads the file; true when it says fullscreen.
bool readFullscreenFile(const std::filesystem::path& path = kFullscreenPath);
// After each switch: the file says `fullscreen`, unless what stood there at start-up
// could not be read or was not of this form. Returns whether the file holds it.
bool writeFullscreenFile(bool fullscreen, const std::filesystem::path& path = kFullscreenPath);

// Forgets what was read (tests).
void resetFullscreenFile();

} // namespace velmora
