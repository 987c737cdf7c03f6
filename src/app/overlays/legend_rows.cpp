/*
 * Puts together the legend's rows from the codes on the board: block, countdown, then the kinds in
 * the order kindsSeen() gives them. The lines at the foot depend on the language alone.
 */
#include "app/overlays/legend_rows.h"

#include "app/overlays/overlay_wording.h"
#include "core/tiles/tile_codes.h"
#include "core/tiles/tile_kinds.h"

#include <string>

namespace velmora {
namespace {

// As the countdown itself writes it: two digits below 10.
std::string countdownSign(int32_t movesLeft) {
    // 7 becomes "07" and 12 stays "12"; a negative count gets no padding.
    return (movesLeft >= 0 && movesLeft <= 9 ? "0" : "") + std::to_string(movesLeft);
}

} // namespace

std::vector<std::string> legendKeyLines(Language language) {
    return {legendMouseLine(language), legendClickLine(language), legendGamepadLine(language),
            legendMoreKeysLine(language)};
}

std::vector<LegendRow> legendRows(Language language, std::span<const int32_t> boardCodes,
                                  std::optional<int32_t> movesLeft) {
    std::vector<LegendRow> rows{{kLegendBlock, blockLegendLine(language)}};
    // Tests for a value, not for zero: a countdown at 0 keeps its row, as "00".
    if (movesLeft)
        rows.push_back({kLegendSign, countdownLegendLine(language), countdownSign(*movesLeft)});
    for (const KindSeen& seen : kindsSeen(boardCodes)) {
        // A gate gives both rows whichever state it is in, so seen.code is not used for it.
        if (seen.kind == TileKind::Gate) {
            rows.push_back({tile::GateClosed, gateLegendLine(language, false)});
            rows.push_back({tile::GateOpen, gateLegendLine(language, true)});
        } else {
            rows.push_back({seen.code, legendLine(language, seen)});
        }
    }
    return rows;
}

} // namespace velmora
