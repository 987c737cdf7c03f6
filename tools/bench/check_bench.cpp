// velmora-check-bench: the editor's check of each built-in level as it stands at its start,
// with the default budgets. For every level: the processor time, the boards searched, the
// memory the search's tables held, the answer and par, and how many tiles and cells no
// winning route needs; then the median and worst time.
//   velmora-check-bench [level [time budget in ms]]   (level -1: every level)
#include "levels/catalogue.h"
#include "solver/level_check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace velmora;

const char* wordOf(solver::CheckAnswer answer) {
    switch (answer) {
    case solver::CheckAnswer::Winnable: return "winnable";
    case solver::CheckAnswer::Unwinnable: return "unwinnable";
    case solver::CheckAnswer::Unknown: break;
    }
    return "unknown";
}

} // namespace

int main(int argc, char** argv) {
    buildLevelTables();
    const int only = argc > 1 ? std::atoi(argv[1]) : -1;
    solver::CheckLimits limits;
    if (argc > 2) limits.time = std::chrono::milliseconds(std::atol(argv[2]));
    std::printf("| index | ms | boards | MB | answer | par | routes | unneeded tiles | unvisited cells |\n");
    std::printf("|---:|---:|---:|---:|---|---:|---|---:|---:|\n");
    std::vector<double> times;
    for (int level = 0; level < kLevelCount; ++level) {
        if (only >= 0 && level != only) continue;
        const solver::LevelCheck check = solver::checkLevel(solver::initialState(level), teleportPairs(level), limits);
        const double ms = static_cast<double>(check.processorTime.count()) / 1000.0;
        times.push_back(ms);
        std::printf("| %d | %.0f | %llu | %.1f | %s | %d | %s | %zu | %zu |\n", level, ms,
                    static_cast<unsigned long long>(check.boardsSearched), static_cast<double>(check.bytesHeld) / (1 << 20),
                    wordOf(check.answer), check.par, check.routesKnown ? "known" : "unknown", check.unneededCells.size(),
                    check.unvisitedCells.size());
    }
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    std::printf("median %.0f ms, worst %.0f ms\n", times[times.size() / 2], times.back());
    return 0;
}
