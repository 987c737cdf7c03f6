#pragma once
// Writing a level file from the editor: the whole text goes to a new file in the same
// folder, which is then renamed over the old one, so the file holds either the old level or
// the new one, never a mix. A symbolic link at the path is never written through.
#include <filesystem>
#include <string_view>

namespace velmora {

enum class LevelSaveFault {
    None,
    IsLink,         // the path is a symbolic link: refused, nothing written
    NotRegular,     // a folder, FIFO or device stands at the path
    CannotCreate,   // the folder refuses a new file (errno in `error`)
    CannotWrite,    // the new file could not be written in full
    CannotReplace,  // the rename over the old file failed (errno in `error`)
};

struct LevelSave {
    LevelSaveFault fault = LevelSaveFault::None;
    int error = 0;
    bool saved() const { return fault == LevelSaveFault::None; }
};

// Saves `text` as the file at `path`.
LevelSave saveLevelText(const std::filesystem::path& path, std::string_view text);

// Where unsaved edits go when the game is closed on them: beside the file, as FILE~. A
// link already standing there is replaced, never followed.
std::filesystem::path keptDraftPathOf(const std::filesystem::path& path);
LevelSave keepDraftText(const std::filesystem::path& path, std::string_view text);

} // namespace velmora
