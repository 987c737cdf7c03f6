#include "core/time/tile_workers.h"

#include "core/board.h"
#include "core/tiles/cell_rewrite.h"
#include "core/tiles/cell_rules.h"
#include "core/time/clock.h"
#include "core/time/events.h"
#include "core/game_state.h"
#include "core/tiles/tile_codes.h"

#include <cstdlib>

namespace velmora {
namespace {

constexpr int kDecayIdleMs = 3;
constexpr int kDecayStepMs = 100;
constexpr int kTeleporterFrameMs = 300;
constexpr int kSparkleStepMs = 50;
// r mod 10000 >= 9995: 15 chances in 32768 per cell and sweep with rand's range.
constexpr int kSparkleModulus = 10000;
constexpr int kSparkleThreshold = 9995;

struct DecaySweep {
    bool changed = false;  // some cell decayed in this sweep
    bool pending = false;  // some cell may decay in a later sweep
};

DecaySweep decaySweep() {
    const int block = playerCell.load();
    DecaySweep sweep;
    bool crumbled = false;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int32_t code = board[cell].load();
        const int32_t next = rules::decayed(code, cell == block);
        sweep.pending = sweep.pending || tile::decays(next);
        if (next == code) continue;
        rewriteCell(cell, code, next);
        sweep.changed = true;
        crumbled = crumbled || (tile::isCrumbling(code) && next == tile::Wall);
    }
    // The sound comes as the floor falls into wall, once however many fell together.
    if (crumbled) publish(RuleEvent::Crumble);
    return sweep;
}

void advanceTeleporters() {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int32_t code = board[cell].load();
        if (!tile::isTeleporter(code)) continue;
        rewriteCell(cell, code, code == tile::TeleporterLast ? tile::TeleporterFirst : code + 1);
    }
}

void igniteSparkles() {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int32_t code = board[cell].load();
        if (code == tile::Background && std::rand() % kSparkleModulus >= kSparkleThreshold)
            rewriteCell(cell, code, tile::SparkleRiseFirst);
    }
}

// The rise ends by jumping down to the top of the fade.
void raiseSparkles() {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int32_t code = board[cell].load();
        if (code < tile::SparkleRiseFirst) continue;
        rewriteCell(cell, code, code == tile::SparkleRiseLast ? tile::SparkleFadeFirst : code + 1);
    }
}

void fadeSparkles() {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int32_t code = board[cell].load();
        if (code < tile::SparkleFadeLast || code > tile::SparkleFadeFirst) continue;
        rewriteCell(cell, code, code == tile::SparkleFadeLast ? tile::Background : code - 1);
    }
}

} // namespace

// With nothing left to decay, sweeps could only find something after a decaying code is
// written: the idle pause waits for such a write instead of sweeping in vain 333 times a
// second. Writes made after `seen` was read but before the sweep saw them end that wait at
// once.
void decayTiles() {
    while (keepRunning()) {
        const uint32_t seen = decayingWrites.load();
        const DecaySweep sweep = decaySweep();
        if (sweep.changed) pauseFor(kDecayStepMs);
        if (sweep.pending)
            pauseFor(kDecayIdleMs);
        else
            pauseAfterChange(decayingWrites, seen, kDecayIdleMs);
    }
}

void cycleTeleporters() {
    while (keepRunning()) {
        advanceTeleporters();
        pauseFor(kTeleporterFrameMs);
    }
}

void sparkleBackground() {
    while (keepRunning()) {
        igniteSparkles();
        pauseFor(kSparkleStepMs);
        raiseSparkles();
        pauseFor(kSparkleStepMs);
        fadeSparkles();
    }
}

} // namespace velmora
