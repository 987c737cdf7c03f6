#pragma once
// The words of the dead-end notice, Windows-1252 bytes like every text of the game.
#include "player/settings.h"

#include <string_view>

namespace velmora::aids {

std::string_view deadEndNotice(Language language);

} // namespace velmora::aids
