/*
 * Turns a level index, a move count or a tile code into the short strings shown on screen, with
 * nothing kept between calls.
 */
#include "render/panels/hud_text.h"

#include "core/tiles/tile_codes.h"

namespace velmora {
namespace {

// Only 0 to 9 gain a zero, so 7 gives "07" while 12 and -3 pass through as they are.
std::string atLeastTwoDigits(int32_t value) {
    if (value >= 0 && value <= 9) return {'0', static_cast<char>('0' + value)};
    return std::to_string(value);
}

} // namespace

std::string counterLabel(int32_t codeUnderBlock) {
    const int owed = tile::visitsOwedUnderBlock(codeUnderBlock);
    return owed > 0 ? std::to_string(owed) : "";
}

std::string selectionTitle(int32_t levelIndex) {
    std::string title(kSelectionTitlePrefix);
    title += atLeastTwoDigits(levelIndex + 1);
    return title;
}

std::string levelNumber(int32_t levelIndex) { return std::to_string(levelIndex + 1); }

std::string movesLeftString(int32_t movesLeft) { return atLeastTwoDigits(movesLeft); }

} // namespace velmora
