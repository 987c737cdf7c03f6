#include "app/aids/settled_board.h"

#include "core/board.h"
#include "core/game_state.h"
#include "core/rule_workers.h"
#include "core/tile_codes.h"
#include "levels/level_flow.h"

namespace velmora::aids {
namespace {

constexpr bool isSparkle(int32_t code) {
    return (code >= tile::SparkleFadeLast && code <= tile::SparkleFadeFirst) ||
           (code >= tile::SparkleRiseFirst && code <= tile::SparkleRiseLast);
}

} // namespace

bool engineAtRest() {
    return movesEnabled.load() && !levelLoading.load() && completionFadeAlpha == 0 &&
           !ruleWorkers().moveRunning();
}

int32_t settledCode(int32_t code) {
    // Not the floor under the block: it crumbles only while the block stands on it, so a
    // block moved away would leave it as it is.
    if (tile::isCrumbling(code)) return tile::Wall;
    if (tile::isIceTrail(code)) return tile::Ice;
    if (tile::isTeleporter(code)) return tile::TeleporterFirst;
    if (isSparkle(code)) return tile::Background;
    return code;
}

void writeSettledState(const solver::SettledState& state) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int32_t code = state.code(cell);
        if (settledCode(board[cell].load()) != code) board[cell].store(code);
    }
    playerCell.store(state.player);
    placePlayerBlockOn(state.player);
    movesLeft.store(state.movesLeft);
    gatePhase.store(state.gatePhase);
    keyTakenA.store(state.keyA);
    keyTakenB.store(state.keyB);
    keyTakenC.store(state.keyC);
}

} // namespace velmora::aids
