#pragma once
// The save file: one line such as "NAF5012" holding the colours (N/A), the keyboard layout
// (A/Q), the language (F/E), the resolution step (1..5) and the highest level reached as
// three digits ("00-1" when there is none). Start-up reads it; a won level and the way out
// write it.
#include "files/ressource_paths.h"
#include "files/kept_file.h"
#include "player/settings.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

inline const std::filesystem::path kSavePath = ressource::kSave;

struct SaveContents {
    Settings settings;
    int32_t progress = -1;  // as the game holds it: the stored level number - 1, or -1
};

// The settings and progress `line` gives; what a position does not name keeps its value
// from `before`, and progress is always within -1..29.
SaveContents parseSaveLine(std::string_view line, const Settings& before);

// The line for the settings `kept` and the stored level number `highest` (-1..29).
std::string formatSaveLine(const Settings& kept, int32_t highest);

// Reads the file into `settings` and the progress. A missing file, or anything but a
// regular file in its place, leaves the defaults; so does a save that exists but cannot be
// read, which is then kept from being overwritten (see saveWasUnreadable).
void readSaveFile(const std::filesystem::path& path = kSavePath);

// Whether the last read found a save it could not read: the player's progress may still
// be in it, so it is left as it is at exit.
bool saveWasUnreadable();
void resetSaveFileState();

// Writes `settings` and the progress (progressToKeep) to a new file beside the old one,
// then renames it over the old one, so the previous save survives a crash or a full disk.
// With the folder lock held the progress is the larger of this game's and the one on disk,
// so another game closed meanwhile loses nothing. Where the folder refuses a new file but
// the save itself is writable, the save is rewritten in place. Writes nothing after an
// unreadable save. Returns whether the new save is in place.
bool writeSaveFile(const FolderLock& lock, const std::filesystem::path& path = kSavePath);
// The same under a lock of its own, waited for as long as a close waits.
bool writeSaveFile(const std::filesystem::path& path = kSavePath);

// The two halves of writeSaveFile: the new save with the level number `highest`, complete
// and on the disk beside the old one under a unique name made from temporarySavePath, then
// the rename that swaps it in at once. Apart so that a test can stop between them, as a
// crash would. `createError` receives the errno of a refused creation.
std::filesystem::path temporarySavePath(const std::filesystem::path& path);
std::optional<std::filesystem::path> writeTemporarySave(const std::filesystem::path& path,
                                                        int32_t highest,
                                                        int* createError = nullptr);
bool replaceSaveWithTemporary(const std::filesystem::path& temporary,
                              const std::filesystem::path& path);

} // namespace velmora
