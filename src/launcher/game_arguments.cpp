#include "game_arguments.h"

namespace velmora::launcher {
namespace {

// A level code goes to the game as typed. The launcher sees nothing of the levels, so the
// tag's form is repeated here: "vm", a version number, "-" (levels/format/level_code.h).
bool isLevelCode(const std::string& argument) {
    std::size_t at = 2;
    if (argument.rfind("vm", 0) != 0) return false;
    while (at < argument.size() && argument[at] >= '0' && argument[at] <= '9') ++at;
    return at > 2 && at < argument.size() && argument[at] == '-';
}

} // namespace

std::vector<std::string> argumentsForGame(const std::vector<std::string>& args, const std::filesystem::path& from) {
    std::vector<std::string> out = args;
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        if (out[i] != "--play" && out[i] != "--edit") continue;
        if (out[i] == "--play" && isLevelCode(out[i + 1])) {
            ++i;
            continue;
        }
        const std::filesystem::path path = out[i + 1];
        // Left as typed (no link resolved), so faults name the file as the player knows it.
        if (!from.empty() && !path.empty() && path.is_relative()) out[i + 1] = (from / path).string();
        ++i;
    }
    return out;
}

} // namespace velmora::launcher
