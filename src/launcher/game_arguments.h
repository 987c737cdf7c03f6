#pragma once
// The launcher runs the game inside the player's folder: a level path given relative to
// where the player typed the command must still name the same file there.
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::launcher {

// The arguments with the path after each `--play` or `--edit` made absolute against `from`; the rest
// as given.
std::vector<std::string> argumentsForGame(const std::vector<std::string>& args, const std::filesystem::path& from);

} // namespace velmora::launcher
