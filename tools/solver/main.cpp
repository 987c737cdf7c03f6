// velmora-solve: solves the built-in levels from the catalogue the game is built with.
//   velmora-solve            every level, one report line each
//   velmora-solve 7          level 7 only
//   velmora-solve --moves    one "index moves" line per level, as the stored solutions keep them
//   velmora-solve --text F [B]  a level drawn in file F with move budget B (default none), no
//                            teleporters, for designing
// Ends with status 1 when any level has no solution.
#include "solver/search.h"

#include "levels/catalogue.h"
#include "levels/level_text.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace velmora;

// Level names are Latin-1; terminals expect UTF-8.
std::string utf8(const std::string& latin1) {
    std::string out;
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool report(const std::string& name, const solver::SettledState& start,
            const TeleportPairs& pairs, bool movesOnly);

bool reportLevel(int level, bool movesOnly) {
    if (movesOnly) std::printf("%02d ", level);
    else std::printf("%2d ", level);
    return report(utf8(levelName(Language::French, level)), solver::initialState(level),
                  teleportPairs(level), movesOnly);
}

bool reportDrawing(const char* path, int32_t budget) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    try {
        const TeleportPairs none;
        return report(path, solver::stateFromCodes(parseLevelText(text.str()), budget), none, false);
    } catch (const LevelTextError& error) {
        std::fprintf(stderr, "%s: %s\n", path, error.what());
        return false;
    }
}

bool report(const std::string& name, const solver::SettledState& start,
            const TeleportPairs& pairs, bool movesOnly) {
    const auto started = std::chrono::steady_clock::now();
    const solver::Solution solution = solver::solve(start, pairs);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (movesOnly) {
        std::printf("%s\n", solution.solved ? solution.moves.c_str() : "-");
        return solution.solved;
    }
    std::printf("%-42s ", ("\"" + name + "\"").c_str());
    if (!solution.solved) {
        std::printf("UNSOLVABLE  states %llu  %.3f s\n",
                    static_cast<unsigned long long>(solution.statesSearched), seconds);
        return false;
    }
    const solver::Difficulty rating = solver::rateSolution(start, pairs, solution);
    std::printf("moves %3d  states %8llu  %.3f s  decisions %2d of %2d  dead %3.0f%%  "
                "difficulty %5.1f\n    %s\n",
                solution.countedMoves, static_cast<unsigned long long>(solution.statesSearched),
                seconds, rating.decisions, rating.choicePoints, 100.0 * rating.deadShare,
                rating.score, solution.moves.c_str());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    bool movesOnly = false;
    int only = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--moves") == 0) {
            movesOnly = true;
            continue;
        }
        if (std::strcmp(argv[i], "--text") == 0 && i + 1 < argc) {
            const int32_t budget = i + 2 < argc ? static_cast<int32_t>(std::atoi(argv[i + 2])) : -1;
            return reportDrawing(argv[i + 1], budget) ? 0 : 1;
        }
        char* end = nullptr;
        const long level = std::strtol(argv[i], &end, 10);
        if (*end != '\0' || level < 0 || level >= kLevelCount) {
            std::fprintf(stderr, "usage: velmora-solve [--moves] [level 0..29] | --text FILE [budget]\n");
            return 2;
        }
        only = static_cast<int>(level);
    }
    buildLevelTables();
    bool allSolved = true;
    for (int level = 0; level < kLevelCount; ++level)
        if (only < 0 || level == only) allSolved = reportLevel(level, movesOnly) && allSolved;
    return allSolved ? 0 : 1;
}
