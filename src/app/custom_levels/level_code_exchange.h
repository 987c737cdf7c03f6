#pragma once
// Level codes on the custom-levels screen, apart from the clipboard: C takes the code of
// the chosen line, Ctrl+V saves the level of a code into the level folder as a new file,
// and the screen's note says what came of either.
#include "app/custom_levels/custom_levels_rows.h"
#include "levels/folder/level_folder.h"
#include "levels/folder/level_saving.h"
#include "levels/format/sentence.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The code of the level on a line; none for a pack's own line or a file that cannot be
// played (or is not read yet).
std::optional<std::string> codeOn(const LevelFolder& folder, const ListLine& line);

// A code taken in: refused with the code's one sentence, or saved (or not) as a new file
// named after its level, never over another file.
struct PastedLevel {
    std::optional<Sentence> refusal;  // why the code holds no level
    LevelFile level;
    uint64_t hash = 0;                // levelContentHash, as its par and record go by
    NewLevelSave saved;               // the file, when there was a level
};
PastedLevel saveCodedLevel(std::string_view code, const std::filesystem::path& folder = kLevelFolder);

} // namespace velmora
