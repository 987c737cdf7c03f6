#pragma once
// velmora-solve's level codes: --code FILE prints a level file's code, --decode CODE
// --out FILE writes the level a code holds as a level file.
#include <optional>
#include <string_view>
#include <vector>

namespace velmora::solver {

// The usage lines of the two commands.
extern const char* const kCodeUsage;

// The exit status when `args` ask for a code or a decoding (0 done, 2 refused with one
// sentence on stderr); nullopt when they ask for neither.
std::optional<int> runLevelCodes(const std::vector<std::string_view>& args);

} // namespace velmora::solver
