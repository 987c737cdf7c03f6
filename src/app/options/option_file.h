#pragma once
// The small option files beside the save (extras.sav, controls.sav): lines of words, each
// file owning the lines whose first word it knows and keeping every other line as it stood,
// so that a newer game's lines or the player's own survive each write. They get the save's
// care: written whole to a new file renamed over the old one, under the folder's lock,
// never through a link, and never over a file that could not be read whole. Main thread
// only.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The lines of a file's text, without their line breaks, a carriage return before them or
// a byte-order mark at the start.
std::vector<std::string_view> optionLines(std::string_view text);

// A file's text, or nothing when the file may not be rewritten (unreadable, or longer than
// such a file ever is); a missing file reads as empty.
std::optional<std::string> readOptionFile(const std::filesystem::path& path);

// Which lines the writer owns.
using OwnsLine = std::function<bool(std::string_view line)>;

// `kept`'s lines that `owns` refuses, in their order, then `lines`.
std::string mergeOptionLines(std::string_view kept, const OwnsLine& owns,
                             const std::vector<std::string>& lines);

// Reads the file again under the folder's lock and writes it back merged with `lines`.
// Returns whether the file now holds them.
bool writeOptionFile(const std::filesystem::path& path, const OwnsLine& owns,
                     const std::vector<std::string>& lines);

} // namespace velmora
