#pragma once
// Writing a level file from the editor: the whole text goes to a new file in the same
// folder, which is then renamed over the old one, so the file holds either the old level or
// the new one, never a mix. A symbolic link at the path is never written through.
#include "files/file_stamp.h"

#include <filesystem>
#include <optional>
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
    std::optional<FileStamp> stamp;  // the file as saved, to tell another program's write later
    bool saved() const { return fault == LevelSaveFault::None; }
};

// Saves `text` as the file at `path`.
LevelSave saveLevelText(const std::filesystem::path& path, std::string_view text);

// Whether a file stands at `path` other than the one `known` stamps (nothing: no file stood
// there): another program wrote it since it was read or saved. A file gone meanwhile is not
// a change, as nothing of it can be lost.
bool changedSince(const std::filesystem::path& path, const std::optional<FileStamp>& known);

// Where unsaved edits go when the game is closed on them: beside the file, as FILE~. A
// link already standing there is replaced, never followed.
std::filesystem::path keptDraftPathOf(const std::filesystem::path& path);
LevelSave keepDraftText(const std::filesystem::path& path, std::string_view text);

} // namespace velmora
