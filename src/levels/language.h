#pragma once
// The two languages of the game's texts: level names, sentences and every screen.
#include <cstdint>

namespace velmora {

enum class Language : int32_t { French = 0, English = 1 };

} // namespace velmora
