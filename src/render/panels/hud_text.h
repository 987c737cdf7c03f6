#pragma once
// The strings the frame rebuilds from numbers every frame.
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// How many more visits the floor under the block still needs once the block leaves it:
// "3", "2" or "1" on the occupied multi-visit floors, empty on every other code.
std::string counterLabel(int32_t codeUnderBlock);

inline constexpr std::string_view kSelectionTitlePrefix = "Selection du niveau : ";
// The prefix and the level number (index + 1) with at least two digits.
std::string selectionTitle(int32_t levelIndex);

// The level number shown at the top right: index + 1, no leading zeros.
std::string levelNumber(int32_t levelIndex);

// Moves left, two digits for 0..9 ("05"), plain otherwise ("12").
std::string movesLeftString(int32_t movesLeft);

} // namespace velmora
