/*
 * Turns a listed level into its code, and a code into a new level file with the hash its par is
 * asked by.
 */
#include "app/custom_levels/level_code_exchange.h"

#include "levels/format/level_code.h"
#include "levels/format/level_hash.h"

namespace velmora {

std::optional<std::string> codeOn(const LevelFolder& folder, const ListLine& line) {
    const FolderLevel* level = levelOn(folder, line);
    if (level == nullptr || !level->level) return std::nullopt;
    return levelCode(*level->level);
}

PastedLevel saveCodedLevel(std::string_view code, const std::filesystem::path& folder) {
    LevelCodeReading reading = readLevelCode(code);
    PastedLevel pasted;
    // A refused code leaves the level, hash and save result at their defaults, so callers must
    // look at the refusal first.
    if (!reading.level) {
        pasted.refusal = std::move(reading.refusal);
        return pasted;
    }
    pasted.level = std::move(*reading.level);
    pasted.hash = levelContentHash(pasted.level);
    pasted.saved = saveNewLevelText(folder, fileStemFor(pasted.level), writeLevelFile(pasted.level));
    return pasted;
}

} // namespace velmora
