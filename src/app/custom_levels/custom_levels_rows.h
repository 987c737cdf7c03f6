#pragma once
// The custom-levels screen's list as plain data: the lines a level folder gives (loose
// levels first, then each pack over its levels) and the row each line shows, from the
// player's records (by content hash) and the pars proven so far.
#include "app/custom_levels/level_pars.h"
#include "levels/folder/level_folder.h"
#include "player/records.h"
#include "player/settings.h"
#include "render/panels/custom_levels_panel.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace velmora {

// A loose level (pack -1), a pack's own line (level -1), or a level of a pack.
struct ListLine {
    int pack = -1;
    int level = -1;
    bool operator==(const ListLine&) const = default;
};

std::vector<ListLine> listLines(const LevelFolder& folder);

// The level on a line; none for a pack's own line.
const FolderLevel* levelOn(const LevelFolder& folder, const ListLine& line);
// The file or folder a line stands for.
std::filesystem::path pathOn(const LevelFolder& folder, const ListLine& line);

using ParLookup = std::function<std::optional<ParAnswer>(uint64_t hash)>;

CustomLevelsRow rowOn(const LevelFolder& folder, const ListLine& line, const Records& records,
                      const ParLookup& parOf, Language language);

// What the foot's detail line says of a line: why its file cannot be played, else where it
// is in the level folder.
std::string detailOn(const LevelFolder& folder, const ListLine& line, Language language);

// What playing a line plays: the playable levels of its pack (a loose level alone), with
// their file names, and the place of the first to play among them; nothing when the line
// is a file that cannot be played (or not read yet), or a pack without a playable level (or
// with a file not read yet).
struct LinePlay {
    std::vector<LevelFile> levels;
    std::vector<std::string> fileNames;
    int first = 0;
};
std::optional<LinePlay> playOn(const LevelFolder& folder, const ListLine& line);

} // namespace velmora
