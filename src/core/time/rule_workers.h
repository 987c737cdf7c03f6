#pragma once
// Every worker object the rules launch, created once. The app builds its own inventory
// (level loading, screen effects) around this one.
#include "core/board.h"
#include "core/time/worker.h"

#include <array>
#include <memory>

namespace velmora {

inline constexpr int kSettleWorkerCount = 24;

struct NamedBody {
    const char* name;
    void (*body)();
};

// What each rule worker runs. The table is written once, in core/time/rule_worker_bodies.cpp,
// above every body: the files of the bodies launch workers through this inventory, so the
// inventory itself must not know them.
struct RuleBodies {
    std::array<NamedBody, 4> slides;  // indexed by Direction
    std::array<NamedBody, 4> boosts;  // indexed by Direction
    void (*settleSlot)(int slot);     // the settle run of one pool slot
    void (*openDoors)();
    void (*tickGates)();
    void (*coolDownInput)();
    void (*decayTiles)();
    void (*cycleTeleporters)();
    void (*sparkleBackground)();
};

struct RuleWorkers {
    explicit RuleWorkers(const RuleBodies& bodies);

    Worker& slide(Direction d) { return *slides[static_cast<int>(d)]; }
    Worker& boost(Direction d) { return *boosts[static_cast<int>(d)]; }

    // Waits for every run that ends by itself (moves, settle runs, doors, gates, the
    // cool-down). Under a test clock, advance far enough first: a paused run never ends.
    void waitOneShots();
    // A move is still playing out: a slide, boost, settle run, door opening or gate tick
    // has not finished. The endless tile workers and the cool-down do not count.
    bool moveRunning() const;
    // Waits for the three tile workers; call after requestEndlessStop().
    void waitTileWorkers();

    std::array<std::unique_ptr<Worker>, 4> slides;  // indexed by Direction
    std::array<std::unique_ptr<Worker>, 4> boosts;  // indexed by Direction
    std::array<std::unique_ptr<Worker>, kSettleWorkerCount> settlers;  // by settleSlot
    Worker openDoors;
    Worker tickGates;
    Worker coolDownInput;
    Worker decayTiles;
    Worker cycleTeleporters;
    Worker sparkleBackground;
};

// The one inventory, built with the bodies of core/time/rule_worker_bodies.cpp.
RuleWorkers& ruleWorkers();

} // namespace velmora
