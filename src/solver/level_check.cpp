#include "solver/level_check.h"

// Placeholder until the check is written: every drawing is Unknown.
namespace velmora::solver {

LevelCheck checkLevel(const SettledState&, const TeleportPairs&, const CheckLimits&, StopFlag) {
    return {};
}

struct LevelChecker::Shared {
    uint64_t generation = 0;
};

LevelChecker::LevelChecker(CheckLimits) : shared_(std::make_unique<Shared>()) {}
LevelChecker::~LevelChecker() = default;
void LevelChecker::check(const SettledState&, const TeleportPairs&, uint64_t generation) {
    shared_->generation = generation;
}
std::optional<LevelCheck> LevelChecker::result() const { return LevelCheck{}; }
uint64_t LevelChecker::newestGeneration() const { return shared_->generation; }
bool LevelChecker::running() const { return false; }

} // namespace velmora::solver
