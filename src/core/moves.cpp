#include "core/moves.h"

#include "core/block_moves.h"
#include "core/cell_rules.h"
#include "core/doors_and_gates.h"
#include "core/events.h"
#include "core/game_state.h"
#include "core/move_count.h"
#include "core/move_tables.h"
#include "core/rule_workers.h"
#include "core/settle.h"
#include "core/slides.h"
#include "core/teleport_pairs.h"
#include "core/tile_codes.h"

#include <algorithm>

namespace velmora {
namespace {

enum class MoveKind { Step, Arrow, Ice, Teleport, Blocked };

MoveKind kindOfMove(int32_t code, Direction d) {
    if (rules::isInStepSet(code, d)) return MoveKind::Step;
    if (tile::isArrow(code)) return MoveKind::Arrow;
    if (rules::startsSlide(code)) return MoveKind::Ice;
    if (tile::isTeleporter(code)) return MoveKind::Teleport;
    return MoveKind::Blocked;
}

// Steps, arrow steps and ice steps count as moves and tick the gates.
constexpr bool isCounted(MoveKind kind) {
    return kind == MoveKind::Step || kind == MoveKind::Arrow || kind == MoveKind::Ice;
}

void step(int from, int to, int32_t code) {
    if (tile::isKey(code)) {
        takeKey(code);
        ruleWorkers().openDoors.launch();
    }
    startSettleBoard(from);
    moveBlockTo(to);
    publish(RuleEvent::Step);
}

// Carries the block past the paired exit of every listed entry it stands in front of, in
// list order. A pair whose onward cell lies off the board carries nothing.
void teleport(Direction d) {
    const TeleportPairs& pairs = *activeTeleportPairs.load();
    const size_t count = std::min(pairs.entries.size(), pairs.exits.size());
    for (size_t j = 0; j < count; ++j) {
        const int block = playerCell.load();
        if (block + offsetOf(d) != pairs.entries[j]) continue;
        const int onward = rules::teleportArrival(pairs.exits[j], d);
        if (onward < 0) continue;
        startSettleBoard(block);
        moveBlockTo(onward);
        publish(RuleEvent::Teleport);
    }
    if (onTeleportFlash) onTeleportFlash();
}

// The block's cell takes its occupied form, or a slide carries the block on over ice.
void land(Direction d, bool gateTickFollows) {
    const int block = playerCell.load();
    const int32_t code = board[block].load();
    if (rules::startsSlide(code)) {
        startSlide(d, gateTicksStarted() + (gateTickFollows ? 1u : 0u));
        return;
    }
    board[block].store(tile::occupy(code));
}

} // namespace

void requestMove(Direction d) {
    const int from = playerCell.load();
    const int to = from + offsetOf(d);
    if (movesLeft.load() == 0 || !movesEnabled.load() || !isOnBoard(to)) return;

    const int32_t code = board[to].load();
    const MoveKind kind = kindOfMove(code, d);
    switch (kind) {
    case MoveKind::Step: step(from, to, code); break;
    case MoveKind::Arrow:
        moveBlockTo(to);
        ruleWorkers().boost(rules::arrowDirection(code)).launch();
        break;
    case MoveKind::Ice: moveBlockTo(to); break;
    case MoveKind::Teleport: teleport(d); break;
    case MoveKind::Blocked: break;
    }
    land(d, isCounted(kind));
    if (isCounted(kind)) {
        startGateTick();
        addMadeMove();
    }
}

} // namespace velmora
