#pragma once
// The save file: one line such as "NAF5012" holding the colours (N/A), the keyboard layout
// (A/Q), the language (F/E), the resolution step (1..5) and the highest level reached as
// three digits ("00-1" when there is none). Start-up reads it; the way out writes it.
#include "levels/settings.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

inline const std::filesystem::path kSavePath = "./Ressources/save.sav";

struct SaveContents {
    Settings settings;
    int32_t progress = -1;  // as the game holds it: the stored level number - 1, or -1
};

// The settings and progress `line` gives; what a position does not name keeps its value
// from `before`, and progress is always within -1..29.
SaveContents parseSaveLine(std::string_view line, const Settings& before);

// The line for the settings `kept` and the stored level number `highest` (-1..29).
std::string formatSaveLine(const Settings& kept, int32_t highest);

// Reads the file into `settings` and the progress; a missing file leaves the defaults.
void readSaveFile(const std::filesystem::path& path = kSavePath);

// Writes `settings` and progressToStore() beside the old file, then renames over it, so
// the previous save survives a crash or a full disk. Failures are silent: the game ends
// the same way either way. Returns whether the new save is in place.
bool writeSaveFile(const std::filesystem::path& path = kSavePath);

// Puts `contents` in place of the file at `path` the way writeSaveFile does: written in
// full beside it, forced to the disk, then renamed over it, so a crash or a full disk
// leaves either the old file or the new one, never a mix. Every file the game keeps is
// written through here. Returns whether the new file is in place.
bool replaceFileDurably(const std::filesystem::path& path, std::string_view contents);

// The two halves of writeSaveFile: the new save, complete and on the disk, beside the old
// one ("save.sav.tmp"), then the rename that swaps it in at once. Apart so that a test can
// stop between them, as a crash would.
std::filesystem::path temporarySavePath(const std::filesystem::path& path);
bool writeTemporarySave(const std::filesystem::path& path);
bool replaceSaveWithTemporary(const std::filesystem::path& path);

} // namespace velmora
