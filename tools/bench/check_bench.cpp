// velmora-check-bench: the editor's check of each built-in level as it stands at its start,
// with the default budgets. For every level: the processor time to the answer and par (the
// check's first search, run again on its own) and to the whole check, the boards searched,
// the memory the search's tables held, the answer and par, and how many tiles and cells no
// winning route needs; then the median and worst times.
//   velmora-check-bench [level [time budget in ms]]   (level -1: every level)
#include "levels/builtin/catalogue.h"
#include "solver/level_check.h"

#include <ctime>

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

double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    buildLevelTables();
    const int only = argc > 1 ? std::atoi(argv[1]) : -1;
    solver::CheckLimits limits;
    if (argc > 2) limits.time = std::chrono::milliseconds(std::atol(argv[2]));
    std::printf("| index | answer ms | check ms | boards | MB | answer | par | routes | unneeded tiles | unvisited cells |\n");
    std::printf("|---:|---:|---:|---:|---:|---|---:|---|---:|---:|\n");
    std::vector<double> answerTimes, times;
    for (int level = 0; level < kLevelCount; ++level) {
        if (only >= 0 && level != only) continue;
        const double started = threadMs();
        solver::solveShortest(solver::initialState(grid(level), moveBudget(level)), teleportPairs(level), ~0ull, nullptr, limits.time,
                              limits.memoryBytes);
        answerTimes.push_back(threadMs() - started);
        const solver::LevelCheck check = solver::checkLevel(solver::initialState(grid(level), moveBudget(level)), teleportPairs(level), limits);
        const double ms = static_cast<double>(check.processorTime.count()) / 1000.0;
        times.push_back(ms);
        std::printf("| %d | %.0f | %.0f | %llu | %.1f | %s | %d | %s | %zu | %zu |\n", level, answerTimes.back(), ms,
                    static_cast<unsigned long long>(check.boardsSearched), static_cast<double>(check.bytesHeld) / (1 << 20),
                    wordOf(check.answer), check.par, check.routesKnown ? "known" : "unknown", check.unneededCells.size(),
                    check.unvisitedCells.size());
    }
    if (times.empty()) return 0;
    std::printf("answer: median %.0f ms, worst %.0f ms; whole check: median %.0f ms, worst %.0f ms\n",
                median(answerTimes), *std::max_element(answerTimes.begin(), answerTimes.end()), median(times),
                *std::max_element(times.begin(), times.end()));
    return 0;
}
