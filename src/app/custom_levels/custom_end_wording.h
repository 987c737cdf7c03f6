#pragma once
// What the end of a pack of levels from files says, in both languages, as Windows-1252
// bytes for the game font.
#include "app/custom_levels/level_pars.h"
#include "player/settings.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

// "Level finished", or "Pack finished: 3 levels".
std::string packEndTitle(Language language, int levelCount);
// The last level won: "Room: 17 moves, par 15, record 16".
std::string packEndLevelLine(Language language, const std::string& name, int32_t moves,
                             const std::optional<ParAnswer>& par, int32_t record);
std::string packEndNewRecord(Language language);
// The pack's last level was skipped, not won.
std::string packEndNoWin(Language language);
// The keys: Return goes back to the list, or, for a pack the command line played, quits.
std::string packEndKeys(Language language, bool backToList);

} // namespace velmora
