#include "game_arguments.h"

namespace velmora::launcher {

std::vector<std::string> argumentsForGame(const std::vector<std::string>& args, const std::filesystem::path& from) {
    std::vector<std::string> out = args;
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        if (out[i] != "--play" && out[i] != "--edit") continue;
        const std::filesystem::path path = out[i + 1];
        // Left as typed (no link resolved), so faults name the file as the player knows it.
        if (!from.empty() && !path.empty() && path.is_relative()) out[i + 1] = (from / path).string();
        ++i;
    }
    return out;
}

} // namespace velmora::launcher
