#include "levels/settings.h"

namespace velmora {

Settings settings{};

} // namespace velmora
