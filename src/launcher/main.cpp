// What /usr/games/velmora is: makes the player's own folder beside the installed game
// files, then runs the game there. The game itself runs unchanged from a build folder.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "game_arguments.h"
#include "player_folder.h"

namespace {

namespace fs = std::filesystem;

// Failures end with the game's own failure status, -1.
int fail(const std::string& sentence) {
    std::cerr << "velmora: " << sentence << '\n';
    return -1;
}

} // namespace

int main(int argc, char** argv) {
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
    // A folder gone from under the shell leaves relative paths as they are.
    const fs::path typedFrom = fs::current_path(error);
    std::vector<std::string> args = argumentsForGame({argv, argv + argc}, typedFrom);
    if (::chdir(folder.path.c_str()) != 0) {
        return fail("cannot enter " + folder.path.string() + ": " + std::strerror(errno) + ".");
    }
    std::vector<char*> gameArgv;
    for (std::string& arg : args) gameArgv.push_back(arg.data());
    gameArgv.push_back(nullptr);
    ::execv(game.c_str(), gameArgv.data());
    return fail("cannot start " + game.string() + ": " + std::strerror(errno) + ".");
}
