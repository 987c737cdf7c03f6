#include "player_folder.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <system_error>

namespace velmora::launcher {
namespace fs = std::filesystem;
namespace {

// The player's own files: never linked, even if an install ever shipped one.
constexpr std::array<const char*, 2> playerFiles{"save.sav", "records.sav"};

bool isPlayerFile(const fs::path& name) {
    for (const char* own : playerFiles) {
        if (name == own) return true;
    }
    return false;
}

bool usable(const char* value) { return value && *value && fs::path(value).is_absolute(); }

std::string cannotKeep(const fs::path& where, const std::string& reason) {
    return "cannot keep your progress in " + where.string() + ": " + reason + ".";
}

// Makes `link` point at `target`, unless a real file of the player's stands there.
std::error_code linkGameFile(const fs::path& target, const fs::path& link) {
    std::error_code error;
    fs::file_status status = fs::symlink_status(link, error);
    if (fs::is_symlink(status)) {
        if (fs::read_symlink(link, error) == target && !error) return {};
        fs::remove(link, error);
        if (error) return error;
    } else if (fs::exists(status)) {
        return {};
    }
    fs::create_symlink(target, link, error);
    return error;
}

// A link as the player's folder or its Ressources could lead every file written there
// anywhere (into /etc, for a launcher run as root): both must be folders of their own.
// The reason when one is a link, else empty.
std::string linkAmong(std::initializer_list<fs::path> folders) {
    std::error_code error;
    for (const fs::path& own : folders) {
        if (fs::is_symlink(fs::symlink_status(own, error))) return own.string() + " is a link, not a folder";
    }
    return {};
}

// The player's level folder starts as a copy of the installed one (the sample pack), made
// once: when it is there already, whatever the player did in it stays as it is, deleted
// levels included. The game plays on without it, so a copy that fails stops nothing.
void giveLevelFolder(const fs::path& installed, const fs::path& ressources) {
    std::error_code error;
    const fs::path shipped = installed / "levels";
    const fs::path own = ressources / "levels";
    if (!fs::is_directory(fs::symlink_status(shipped, error)) || fs::exists(fs::symlink_status(own, error))) return;
    fs::copy(shipped, own, fs::copy_options::recursive | fs::copy_options::skip_symlinks, error);
}

} // namespace

PlayerFolder playerFolder(const Environment& environment) {
    if (usable(environment.xdgDataHome)) return {fs::path(environment.xdgDataHome) / "velmora", {}};
    if (!usable(environment.home)) {
        return {{}, "cannot keep your progress: HOME is not set to a folder."};
    }
    fs::path home(environment.home);
    std::error_code error;
    if (!fs::is_directory(home, error)) {
        return {{}, "cannot keep your progress: your home folder " + home.string() + " does not exist."};
    }
    return {home / ".local" / "share" / "velmora", {}};
}

std::string prepareRessources(const fs::path& installed, const fs::path& folder) {
    std::error_code error;
    fs::directory_iterator gameFiles(installed, error);
    if (error) return "the game files are missing from " + installed.string() + ": " + error.message() + ".";

    const fs::path ressources = folder / "Ressources";
    if (std::string linked = linkAmong({folder, ressources}); !linked.empty()) return cannotKeep(folder, linked);
    fs::create_directories(ressources, error);
    if (error) return cannotKeep(folder, error.message());
    if (std::string linked = linkAmong({folder, ressources}); !linked.empty()) return cannotKeep(folder, linked);
    // Links already in place write nothing, so ask outright whether the save can be written.
    if (::access(ressources.c_str(), W_OK | X_OK) != 0) return cannotKeep(folder, std::strerror(errno));

    for (const fs::directory_entry& entry : gameFiles) {
        const fs::path name = entry.path().filename();
        if (isPlayerFile(name) || !entry.is_regular_file(error)) continue;
        error = linkGameFile(entry.path(), ressources / name);
        if (error) return cannotKeep(folder, error.message());
    }
    giveLevelFolder(installed, ressources);
    return {};
}

} // namespace velmora::launcher
