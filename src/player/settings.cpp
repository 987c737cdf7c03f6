/*
 * Holds the one `settings` object, which starts at the defaults.
 */
#include "player/settings.h"

namespace velmora {

Settings settings{};

void resetSettings() { settings = Settings{}; }

} // namespace velmora
