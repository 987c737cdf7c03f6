/*
 * Turns level indexes, move counts and tile codes into display strings, padding some of them to
 * two digits.
 */
#include "render/hud_text.h"

#include "core/tile_codes.h"

namespace velmora {
namespace {

// 0 to 9 gain a leading zero, so 7 gives "07"; negative values and those from 10 up stay unpadded,
// so -1 gives "-1".
std::string atLeastTwoDigits(int32_t value) {
    if (value >= 0 && value <= 9) return {'0', static_cast<char>('0' + value)};
    return std::to_string(value);
}

} // namespace

std::string counterLabel(int32_t codeUnderBlock) {
    switch (codeUnderBlock) {
    case tile::OccupiedMulti4: return "3";
    case tile::OccupiedMulti3: return "2";
    case tile::OccupiedMulti2: return "1";
    default: return "";
    }
}

std::string selectionTitle(int32_t levelIndex) {
    std::string title(kSelectionTitlePrefix);
    title += atLeastTwoDigits(levelIndex + 1);
    return title;
}

// Not padded, unlike selectionTitle: index 0 ends in "01" there and is "1" here.
std::string levelNumber(int32_t levelIndex) { return std::to_string(levelIndex + 1); }

std::string movesLeftString(int32_t movesLeft) { return atLeastTwoDigits(movesLeft); }

} // namespace velmora
