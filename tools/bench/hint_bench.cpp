// velmora-hint-bench: how long a player waits for the aids, on boards met off each level's
// stored solution (solver/sample_boards.h, seed fixed). For every level and overall: the
// median and worst time to a hint from boards the level can still be won from, to the
// dead-end answer (the check after each move) from boards it cannot, and to the name of the
// press that lost the level (H on a lost board) along the walk to each of those. Times are
// the processor time of the searching thread, which a busy machine does not inflate.
//   velmora-hint-bench [level]
#include "app/aids/aid_search.h"
#include "levels/builtin/catalogue.h"
#include "par/par.h"
#include "solver/sample_boards.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

using namespace velmora;

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Timings {
    std::vector<double> ms;
    int unanswered = 0;  // boards left without the answer they should get

    void add(const Timings& more) {
        ms.insert(ms.end(), more.ms.begin(), more.ms.end());
        unanswered += more.unanswered;
    }
    double median() const {
        if (ms.empty()) return 0;
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
    double worst() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

// Times one question per board; `answered` says whether the answer is the one wanted.
template <typename Check>
Timings time(aids::Question question, int level, const std::vector<solver::SettledState>& boards, Check answered) {
    const std::atomic<bool> never{false};
    Timings timings;
    for (const solver::SettledState& board : boards) {
        const double started = threadSeconds();
        const aids::AidAnswer found = aids::answer({question, 0, level, board}, never);
        timings.ms.push_back((threadSeconds() - started) * 1000);
        if (!answered(found)) ++timings.unanswered;
    }
    return timings;
}

// The losing press along each walk to a lost board.
Timings timeLostPresses(int level, const std::vector<std::vector<solver::SettledState>>& walks) {
    const std::atomic<bool> never{false};
    Timings timings;
    for (const std::vector<solver::SettledState>& walk : walks) {
        const double started = threadSeconds();
        const aids::AidAnswer found = aids::answer({aids::Question::LostMove, 0, level, walk.back(), walk}, never);
        timings.ms.push_back((threadSeconds() - started) * 1000);
        if (!found.lostAtPress || *found.lostAtPress < 1) ++timings.unanswered;
    }
    return timings;
}

void printRow(const std::string& label, size_t winnable, const Timings& hints, size_t lost,
              const Timings& deadEnds, const Timings& lostPresses) {
    std::printf("| %s | %zu | %.1f | %.1f | %zu | %.1f | %.1f | %.1f | %.1f |\n", label.c_str(), winnable,
                hints.median(), hints.worst(), lost, deadEnds.median(), deadEnds.worst(), lostPresses.median(),
                lostPresses.worst());
}

} // namespace

int main(int argc, char** argv) {
    buildLevelTables();
    const int only = argc > 1 ? std::atoi(argv[1]) : -1;
    std::printf("| index | winnable boards | hint median ms | hint worst ms | lost boards | dead end median ms | "
                "dead end worst ms | lost move median ms | lost move worst ms |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    Timings allHints, allDeadEnds, allLostPresses;
    size_t allWinnable = 0, allLost = 0;
    for (int level = 0; level < kLevelCount; ++level) {
        if (only >= 0 && level != only) continue;
        const solver::SampledBoards boards = solver::sampleBoards(
            solver::initialState(grid(level), moveBudget(level)), teleportPairs(level), levelSolution(level), solver::kBenchmarkSeed + static_cast<uint32_t>(level),
            solver::kBenchmarkBoards);
        const Timings hints = time(aids::Question::Hint, level, boards.winnable,
                                   [](const aids::AidAnswer& a) { return a.firstMove.has_value(); });
        const Timings deadEnds = time(aids::Question::StillWinnable, level, boards.lost,
                                      [](const aids::AidAnswer& a) { return a.winnable == false; });
        const Timings lostPresses = timeLostPresses(level, boards.lostWalks);
        printRow(std::to_string(level), boards.winnable.size(), hints, boards.lost.size(), deadEnds, lostPresses);
        std::fflush(stdout);
        allHints.add(hints);
        allDeadEnds.add(deadEnds);
        allLostPresses.add(lostPresses);
        allWinnable += boards.winnable.size();
        allLost += boards.lost.size();
    }
    printRow("all", allWinnable, allHints, allLost, allDeadEnds, allLostPresses);
    const int unanswered = allHints.unanswered + allDeadEnds.unanswered + allLostPresses.unanswered;
    if (unanswered > 0)
        std::printf("%d boards without a hint, %d lost boards without the dead-end answer, %d without their "
                    "losing press\n",
                    allHints.unanswered, allDeadEnds.unanswered, allLostPresses.unanswered);
    return unanswered > 0 ? 1 : 0;
}
