/*
 * Turns a level folder into list lines, then answers questions about one line: its level, path,
 * row, detail text and what playing it starts. A line holds only indices into the folder, so it
 * must be used with the listing it was made from; after a new listing, listLines has to run again.
 * Levels go through three states here: not read yet, read with a problem, or playable.
 */
#include "app/custom_levels/custom_levels_rows.h"

#include "app/custom_levels/custom_levels_wording.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Needs line.pack to be 0 or more: the -1 of a loose level would become a huge index.
const FolderPack& packOf(const LevelFolder& folder, const ListLine& line) {
    return folder.packs[static_cast<std::size_t>(line.pack)];
}

} // namespace

// Two loose levels and one pack of two give {-1,0}, {-1,1}, {0,-1}, {0,0}, {0,1}.
std::vector<ListLine> listLines(const LevelFolder& folder) {
    std::vector<ListLine> lines;
    for (std::size_t i = 0; i < folder.levels.size(); ++i) lines.push_back({-1, static_cast<int>(i)});
    for (std::size_t p = 0; p < folder.packs.size(); ++p) {
        lines.push_back({static_cast<int>(p), -1});
        for (std::size_t i = 0; i < folder.packs[p].levels.size(); ++i)
            lines.push_back({static_cast<int>(p), static_cast<int>(i)});
    }
    return lines;
}

// The pointer leads into the folder's own vectors, so it must not be kept once the folder is
// listed again.
const FolderLevel* levelOn(const LevelFolder& folder, const ListLine& line) {
    if (line.level < 0) return nullptr;
    const auto i = static_cast<std::size_t>(line.level);
    return line.pack < 0 ? &folder.levels[i] : &packOf(folder, line).levels[i];
}

fs::path pathOn(const LevelFolder& folder, const ListLine& line) {
    if (const FolderLevel* level = levelOn(folder, line)) return level->file;
    return packOf(folder, line).folder;
}

CustomLevelsRow rowOn(const LevelFolder& folder, const ListLine& line, const Records& records,
                      const ParLookup& parOf, Language language) {
    CustomLevelsRow row;
    const FolderLevel* level = levelOn(folder, line);
    if (!level) {
        const FolderPack& pack = packOf(folder, line);
        row.name = packLine(language, pack.name, pack.levels.size());
        row.pack = true;
        return row;
    }
    row.name = shownName(*level, language);
    row.inPack = line.pack >= 0;
    // Tested before the problem and the hash, which tell nothing about a file until it has been
    // read.
    if (!level->read) {
        row.par = "...";
        return row;
    }
    if (level->problem) {
        row.problem = textForFont(level->problem->in(language));
        return row;
    }
    const auto record = records.customFewestMoves.find(level->hash);
    const bool solved = record != records.customFewestMoves.end();
    const std::optional<ParAnswer> par = parOf(level->hash);
    row.record = solved ? std::to_string(record->second) : "-";
    row.par = parText(language, par);
    if (solved) {
        // Only a proven par can give the better mark. With 15 proven, a record of 15 is InPar and
        // 16 is Solved; while no proof is there, any record shows as Solved.
        const bool inPar = par && par->kind == ParAnswer::Kind::Proven && record->second <= par->moves;
        row.mark = inPar ? CustomLevelsRow::Mark::InPar : CustomLevelsRow::Mark::Solved;
    }
    return row;
}

std::string detailOn(const LevelFolder& folder, const ListLine& line, Language language) {
    const FolderLevel* level = levelOn(folder, line);
    if (level && level->problem) return problemDetail(language, *level->problem);
    const std::string shown = textForFont(pathOn(folder, line).lexically_relative(folder.root).string());
    return level ? shown : shown + "/";
}

std::optional<LinePlay> playOn(const LevelFolder& folder, const ListLine& line) {
    const FolderLevel* picked = levelOn(folder, line);
    // A pack's own line has no picked level and passes on to the checks of its pack.
    if (picked && !picked->level) return std::nullopt;
    // A pack plays whole: not before each of its files is read.
    if (line.pack >= 0)
        for (const FolderLevel& level : packOf(folder, line).levels)
            if (!level.read) return std::nullopt;
    LinePlay play;
    const auto add = [&](const FolderLevel& level) {
        play.levels.push_back(*level.level);
        play.fileNames.push_back(level.fileName);
    };
    if (line.pack < 0) {
        // picked is not null here: a line outside any pack always names a level.
        add(*picked);
        return play;
    }
    for (const FolderLevel& level : packOf(folder, line).levels) {
        if (!level.level) continue;
        // Compared by address, and before add, so first counts the playable levels ahead of the
        // picked one. In a pack of broken, good, picked, it is 1, not 2. On a pack's own line
        // nothing matches and first stays 0.
        if (&level == picked) play.first = static_cast<int>(play.levels.size());
        add(level);
    }
    if (play.levels.empty()) return std::nullopt;
    return play;
}

} // namespace velmora
