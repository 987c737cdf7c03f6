#pragma once
// The words of the dead-end notice, Windows-1252 bytes like every text of the game.
#include "core/direction.h"
#include "player/settings.h"

#include <string>
#include <string_view>

namespace velmora::aids {

std::string_view deadEndNotice(Language language);
// H on a lost level once its losing press is known: which press, which key, and the key
// (`backKey`, as the options name it) that takes the board back before it.
std::string lostPressNotice(Language language, int press, Direction key, const std::string& backKey);

} // namespace velmora::aids
