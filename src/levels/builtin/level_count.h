#pragma once
// How many built-in levels there are: indices 0..29, the number shown being index + 1.
#include <cstdint>

namespace velmora {

inline constexpr int kLevelCount = 30;
inline constexpr int32_t kLastLevel = kLevelCount - 1;

} // namespace velmora
