#pragma once
// The extras the player switched on, kept beside the save in a file of their own, one line
// an extra:
//
//   win-banner on
//   moves-counter off
//
// A missing line means off, and so does a line whose value cannot be read (for that extra
// only). Lines naming no extra are kept as they stand whenever the game writes the file,
// which it does with the save's care (app/options/option_file.h). Main thread only.
#include "app/options/extras.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

inline const std::filesystem::path kExtrasPath = "./Ressources/extras.sav";

// What a file's text says of each extra.
ExtraStates parseExtrasFile(std::string_view text);
// The file's text with `states`: `kept`'s lines that name no extra, then one line an extra.
std::string mergeExtrasFile(std::string_view kept, const ExtraStates& states);

// Start-up: the extras as the file says (all off without one, or with one that cannot be
// read).
void readExtrasFile(const std::filesystem::path& path = kExtrasPath);
// After each change in the options screen. Returns whether the file now holds the states.
bool writeExtrasFile(const std::filesystem::path& path = kExtrasPath);

} // namespace velmora
