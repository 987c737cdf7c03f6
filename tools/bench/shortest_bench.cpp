// velmora-shortest-bench LEVEL [MOVES]: proves the shortest way to finish a built-in level
// from the board its start reaches after MOVES (letters L U R D), and prints what it cost:
// boards expanded, processor time and the process's peak memory.
//   velmora-shortest-bench 19 DD     the ice rink after Down, Down
#include "levels/builtin/catalogue.h"
#include "solver/search.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

int main(int argc, char** argv) {
    using namespace velmora;
    if (argc < 2) {
        std::fprintf(stderr, "Usage: velmora-shortest-bench LEVEL [MOVES]\n");
        return 2;
    }
    buildLevelTables();
    const int level = std::atoi(argv[1]);
    if (level < 0 || level >= kLevelCount) {
        std::fprintf(stderr, "There is no level %s.\n", argv[1]);
        return 2;
    }
    const TeleportPairs& pairs = teleportPairs(level);
    const auto start = solver::replay(solver::initialState(grid(level), moveBudget(level)), pairs, argc > 2 ? argv[2] : "");
    if (!start) {
        std::fprintf(stderr, "The moves are letters L U R D.\n");
        return 2;
    }
    const std::clock_t began = std::clock();
    const solver::ShortestSolution shortest = solver::solveShortest(*start, pairs);
    const double seconds = static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s  shortest %d  boards %llu  cpu %.3f s  peak %.0f MB\n    %s\n",
                shortest.solved == solver::Verdict::Yes ? "proven" : "not proven", shortest.countedMoves,
                static_cast<unsigned long long>(shortest.boardsSearched), seconds,
                static_cast<double>(usage.ru_maxrss) / 1024.0, shortest.moves.c_str());
    return shortest.solved == solver::Verdict::Yes ? 0 : 1;
}
