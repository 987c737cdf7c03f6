#include "app/editor/editor_launch.h"

#include "app/editor/editor_session.h"
#include "levels/folder/level_source.h"

#include <cstdio>

namespace velmora {

void openEditor(const std::filesystem::path& file, bool backToCustomLevels) {
    // What cannot be read opens as a new level that is never saved over it.
    editor::open(file, readLevelText(file), backToCustomLevels);
    // The key that opened it (E or N in the custom levels) also types its letter, in the
    // same frame: that letter paints nothing.
    editor::dropTypedTextOfThisKey();
}

bool openEditorOnStart(const std::filesystem::path& file) {
    const LevelText text = readLevelText(file);
    std::optional<std::string> refusal;
    if (text.refusal) refusal = text.refusal->english;  // stderr, before any window
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    if (!refusal && !text.text && !std::filesystem::is_directory(folder, error))
        refusal = "no such folder: " + folder.string();
    if (refusal) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), refusal->c_str());
        return false;
    }
    editor::open(file, text, false);
    return true;
}

bool editorOpen() { return editor::isOpen(); }

} // namespace velmora
