#pragma once
// An installed game is shared by every player of the machine and its files are read-only,
// yet the game reads and writes ./Ressources relative to its working folder. So each
// player gets a folder of their own whose Ressources links every installed game file and
// holds their own save; the game then runs there, unchanged.
#include <filesystem>
#include <string>

namespace velmora::launcher {

// The two variables that decide where a player's files live; null when unset.
struct Environment {
    const char* home = nullptr;
    const char* xdgDataHome = nullptr;
};

// Either the player's folder or, when there is none, the sentence that says why.
struct PlayerFolder {
    std::filesystem::path path;
    std::string error;
};

// $XDG_DATA_HOME/velmora, or ~/.local/share/velmora when that variable is unset, empty or
// not an absolute path (the XDG rule). The home folder must exist: a missing one is a
// broken account, not something to create.
PlayerFolder playerFolder(const Environment& environment);

// Makes `folder`/Ressources (and the folders above it) and links every regular file of
// `installed` into it; the first time, it also copies the installed `levels` folder (the
// sample pack) there as the player's own level folder. A link that points elsewhere (an older install) is redone; a real
// file the player keeps there, the save above all, is never touched. A `folder` or a
// Ressources that is a link is refused, whoever runs the launcher. Empty on success, else
// the sentence that says what failed.
std::string prepareRessources(const std::filesystem::path& installed,
                              const std::filesystem::path& folder);

} // namespace velmora::launcher
