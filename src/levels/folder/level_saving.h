#pragma once
// Writing a level file from the editor: the whole text goes to a new file in the same
// folder, which is then renamed over the old one, so the file holds either the old level or
// the new one, never a mix. A symbolic link at the path is never written through.
#include "files/file_stamp.h"
#include "levels/format/level_file.h"

#include <filesystem>
#include <optional>
#include <string>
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

// The name (without .lvl) a level that comes without a file, from a level code, is saved
// under: its name line as UTF-8, with '-' for what a file name must not hold (a slash, a
// control character, a leading dot), at most 60 bytes; "level" for a level without a name.
std::string fileStemFor(const LevelFile& level);

// Saves `text` as a new file in `folder` (made when missing): STEM.lvl, or STEM-2.lvl,
// STEM-3.lvl... the first name nothing stands at. Never over a file, even one another
// program writes meanwhile. `path` is the file written.
struct NewLevelSave {
    LevelSave save;
    std::filesystem::path path;
};
NewLevelSave saveNewLevelText(const std::filesystem::path& folder, const std::string& stem, std::string_view text);

// Where unsaved edits go when the game is closed on them: beside the file, as FILE~. A
// link already standing there is replaced, never followed.
std::filesystem::path keptDraftPathOf(const std::filesystem::path& path);
LevelSave keepDraftText(const std::filesystem::path& path, std::string_view text);

} // namespace velmora
