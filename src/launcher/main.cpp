// What /usr/games/velmora is: makes the player's own folder beside the installed game
// files, then runs the game there. The game itself runs unchanged from a build folder.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "player_folder.h"

namespace {

namespace fs = std::filesystem;

// Failures end with the game's own failure status, -1.
int fail(const std::string& sentence) {
    std::cerr << "velmora: " << sentence << '\n';
    return -1;
}

} // namespace

int main(int, char** argv) {
    using namespace velmora::launcher;
    std::error_code error;
    // The game and its files are found from where this launcher is, so an install under
    // any prefix, or unpacked anywhere, works alike.
    const fs::path here = fs::read_symlink("/proc/self/exe", error).parent_path();
    if (error) return fail("cannot tell where the game is installed: " + error.message() + ".");
    const fs::path game = (here / VELMORA_GAME_FROM_LAUNCHER).lexically_normal();
    const fs::path installed = (here / VELMORA_DATA_FROM_LAUNCHER).lexically_normal();

    const PlayerFolder folder = playerFolder({std::getenv("HOME"), std::getenv("XDG_DATA_HOME")});
    if (!folder.error.empty()) return fail(folder.error);
    if (std::string problem = prepareRessources(installed, folder.path); !problem.empty()) {
        return fail(problem);
    }
    if (::chdir(folder.path.c_str()) != 0) {
        return fail("cannot enter " + folder.path.string() + ": " + std::strerror(errno) + ".");
    }
    ::execv(game.c_str(), argv);
    return fail("cannot start " + game.string() + ": " + std::strerror(errno) + ".");
}
