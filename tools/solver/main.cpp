// velmora-solve: finds the shortest solution of the built-in levels and proves it shortest.
//   velmora-solve                every level, one report line each, and the solution
//   velmora-solve 7              level 7 only
//   velmora-solve --moves        one "index moves" line per level, as the stored solutions keep them
//   velmora-solve --rate         also rate each solution's difficulty (slower)
//   velmora-solve --any          any solution, depth first: proves every level solvable fast
//   velmora-solve --needs [7]    whether each level still needs the tiles it introduces
//   velmora-solve --text F [B]   a level drawn in file F with move budget B (default none),
//                                without teleporters, for designing
//   velmora-solve FILE...        level files (or folders of *.lvl files, as packs): whether
//                                each can be won, and its par
//   velmora-solve --check [level | FILE...]  the editor's check: answer, par, the tiles no
//                                winning route needs and the cells none visits
//   velmora-solve --memory MB    caps what the shortest search's or the check's tables hold
//                                (default: the editor's check's cap), as a shortest search
//                                may otherwise take gigabytes on an open room before its
//                                state budget ends it
//   velmora-solve --generate N --seed S --band B [--kinds LIST] --out DIR
//                                N generated levels, each proven, written into DIR
//   velmora-solve --help         the usage, on standard output
//   velmora-solve --code FILE / --decode CODE --out FILE: level codes (level_codes.h)
// Ends with status 1 when a level has no solution or its search ran out of a budget, and with
// status 2, after one sentence on stderr, when the command line or a drawn level is wrong
// (one FILE:LINE:COLUMN: line per fault of a level file).
#include "check_report.h"
#include "generate_command.h"
#include "generator/rating.h"
#include "level_codes.h"
#include "needs.h"
#include "solver/search.h"

#include "core/tiles/tile_codes.h"
#include "files/windows1252.h"
#include "levels/builtin/catalogue.h"
#include "levels/folder/level_source.h"
#include "levels/format/level_text.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace velmora;

constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "usage: velmora-solve [--moves] [--rate] [--any] [level]\n"
    "       velmora-solve --needs [level]\n"
    "       velmora-solve --text FILE [B]\n"
    "       velmora-solve [--moves] [--any] FILE...\n"
    "       velmora-solve --check [level | FILE...]\n"
    "       velmora-solve --generate N --seed S --band B [--kinds LIST] --out DIR\n"
    "       velmora-solve --help\n"
    "The shortest search and --check take --memory MB.\n"
    "Finds the shortest solution of each built-in level (or of level 0..29 alone) and proves it\n"
    "shortest.\n"
    "  --moves          one \"index moves\" line per level, as the stored solutions keep them\n"
    "  --rate           also rate each solution's difficulty (slower)\n"
    "  --any            any solution, depth first: proves every level solvable fast\n"
    "  --needs          whether each level still needs the tiles it introduces\n"
    "  --text FILE [B]  a level grid drawn in FILE, with move budget B (default none), without\n"
    "                   teleporters, for designing\n"
    "  FILE...          level files, or folders of *.lvl files as packs: whether each can be\n"
    "                   won, and its par (the length of a shortest solution)\n"
    "  --check          the editor's check, within its time and memory budget: winnable,\n"
    "                   unwinnable or unknown, the par, and as COLUMN,ROW the tiles no winning\n"
    "                   route needs and the walkable cells no winning route visits\n"
    "  --generate N     N levels made from seeds S, S+1, ... in band B (1 first steps .. 5\n"
    "                   hardest), of the tile kinds LIST if given (legend characters, such as\n"
    "                   o>pi), each proven winnable with its par, every tile needed, a decision\n"
    "                   per six moves and a rating in the band, written into DIR (made if\n"
    "                   missing) as bandB-SEED.lvl; one line per level: file, par, decisions,\n"
    "                   rating, candidates tried, seconds\n"
    "  --memory MB      the most the shortest search's or the check's tables may hold, in MiB\n"
    "                   (default 512, the editor's check's cap; 0: none): a search past it\n"
    "                   stops and says so\n"
    "  --help           this text\n"
    "Exit status: 0 when every level asked for is solved, 1 when one has no solution or its\n"
    "search ran out of a budget (boards, memory or time) or a seed gave no level, 2 when the\n"
    "command line or a drawn level is wrong.\n";

constexpr std::size_t kMebibyte = std::size_t{1} << 20;
// The same cap as the editor's check: a search on an open room stops there, not at gigabytes.
constexpr std::size_t kDefaultMemoryMb = solver::CheckLimits{}.memoryBytes / kMebibyte;
// A bound on the option itself, so the product in bytes cannot overflow.
constexpr long kMostMemoryMb = 1L << 24;
static_assert(kDefaultMemoryMb == 512, "the usage names the default");

struct Options {
    bool help = false;
    bool movesOnly = false;
    bool rate = false;
    bool any = false;
    bool needs = false;
    bool check = false;
    std::optional<int> level;
    std::optional<std::string> textFile;
    std::vector<std::string> levelFiles;
    int32_t textBudget = -1;
    std::size_t memoryBytes = kDefaultMemoryMb * kMebibyte;  // 0: no cap
    bool generate = false;
    generator::GenerateOptions generation;
};

// A command-line or input fault: one sentence for stderr.
struct Refusal {
    std::string sentence;
};

std::optional<long> wholeNumber(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The value after a generator option, read by `reader`; refused when missing or bad.
void readGenerateValue(const std::vector<std::string_view>& args, size_t& i, Options& options,
                       std::optional<std::string> (*reader)(std::string_view, generator::GenerateOptions&)) {
    const std::string_view option = args[i];
    if (i + 1 >= args.size()) throw Refusal{std::string(option) + " needs a value."};
    if (auto refusal = reader(args[++i], options.generation)) throw Refusal{*refusal};
}

Options parseOptions(const std::vector<std::string_view>& args) {
    Options options;
    bool generatorOption = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--generate") {
            options.generate = true;
            readGenerateValue(args, i, options, generator::readCount);
        } else if (arg == "--seed") {
            generatorOption = true;
            readGenerateValue(args, i, options, generator::readSeed);
        } else if (arg == "--band") {
            generatorOption = true;
            readGenerateValue(args, i, options, generator::readBand);
        } else if (arg == "--kinds") {
            generatorOption = true;
            readGenerateValue(args, i, options, generator::readKinds);
        } else if (arg == "--out") {
            generatorOption = true;
            if (i + 1 >= args.size()) throw Refusal{"--out needs the folder to write the levels into."};
            options.generation.out = std::string(args[++i]);
        } else if (arg == "--help") {
            options.help = true;
        } else if (arg == "--moves") {
            options.movesOnly = true;
        } else if (arg == "--rate") {
            options.rate = true;
        } else if (arg == "--any") {
            options.any = true;
        } else if (arg == "--needs") {
            options.needs = true;
        } else if (arg == "--check") {
            options.check = true;
        } else if (arg == "--memory") {
            const auto megabytes = i + 1 < args.size() ? wholeNumber(args[i + 1]) : std::nullopt;
            if (!megabytes || *megabytes < 0 || *megabytes > kMostMemoryMb)
                throw Refusal{"--memory needs a whole number of MiB from 0 (no cap) to " +
                              std::to_string(kMostMemoryMb) + "."};
            options.memoryBytes = static_cast<std::size_t>(*megabytes) * kMebibyte;
            ++i;
        } else if (arg == "--text") {
            if (i + 1 >= args.size()) throw Refusal{"--text needs the file of a drawn level."};
            options.textFile = std::string(args[++i]);
            if (i + 1 < args.size()) {
                const auto budget = wholeNumber(args[++i]);
                if (!budget || *budget < -1 || *budget > 127)
                    throw Refusal{"The move budget must be a whole number from -1 (none) to 127, not \"" +
                                  std::string(args[i]) + "\"."};
                options.textBudget = static_cast<int32_t>(*budget);
            }
        } else if (const auto level = wholeNumber(arg)) {
            if (*level < 0 || *level >= kLevelCount)
                throw Refusal{"There is no level " + std::string(arg) + ": levels are numbered 0 to " +
                              std::to_string(kLevelCount - 1) + "."};
            options.level = static_cast<int>(*level);
        } else if (!arg.starts_with("-")) {
            options.levelFiles.emplace_back(arg);
        } else {
            throw Refusal{"Unknown argument \"" + std::string(arg) +
                          "\"; use [--moves] [--rate] [--any] [--needs] [level 0.." + std::to_string(kLevelCount - 1) +
                          "] or --text FILE [budget]."};
        }
    }
    if (options.textFile && options.level)
        throw Refusal{"Give either a level number or --text FILE, not both."};
    if (!options.levelFiles.empty() && (options.textFile || options.level || options.needs))
        throw Refusal{"Give level files alone, not with a level number, --text or --needs."};
    if (options.check && (options.movesOnly || options.rate || options.any || options.needs))
        throw Refusal{"Give --check alone, with a level number or level files."};
    if (generatorOption && !options.generate)
        throw Refusal{"--seed, --band, --kinds and --out go with --generate N."};
    if (options.generate) {
        if (options.movesOnly || options.rate || options.any || options.needs || options.check || options.level ||
            options.textFile || !options.levelFiles.empty())
            throw Refusal{"Give --generate with --seed, --band, --kinds and --out only."};
        if (auto refusal = generator::readyToGenerate(options.generation)) throw Refusal{*refusal};
    }
    return options;
}


// Reads a drawn level; only a regular file will do.
solver::SettledState readDrawing(const std::string& path, int32_t budget) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw Refusal{"Cannot read the drawn level \"" + path + "\": it is not a file."};
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) throw Refusal{"Cannot read the drawn level \"" + path + "\"."};
    try {
        const CodeGrid codes = parseLevelText(text.str());
        const auto starts = std::count(codes.begin(), codes.end(), tile::OccupiedFloor);
        if (starts != 1)
            throw Refusal{"The drawn level \"" + path + "\" must hold exactly one start 'S', not " +
                          std::to_string(starts) + "."};
        return solver::stateFromCodes(codes, budget);
    } catch (const LevelTextError& fault) {
        throw Refusal{"The drawn level \"" + path + "\" is malformed: " + fault.what() + "."};
    }
}

// The label padded to `width` characters as a terminal counts them: UTF-8 continuation
// bytes take no column, so accented names keep the columns after them aligned.
std::string column(const std::string& label, std::size_t width) {
    const auto shown = static_cast<std::size_t>(std::count_if(
        label.begin(), label.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    return shown >= width ? label : label + std::string(width - shown, ' ');
}

// Any solution, depth first: the fast proof that a level can be finished at all.
bool reportAny(const std::string& label, const solver::SettledState& start, const TeleportPairs& pairs) {
    const solver::Solution solution = solver::solve(start, pairs);
    std::printf("%s %s  moves %3d  boards %8llu\n", column(label, 46).c_str(), solution.solved ? "solved" : "UNSOLVABLE",
                solution.countedMoves, static_cast<unsigned long long>(solution.statesSearched));
    return solution.solved;
}

// A search without a proven answer, and which of its budgets ended it.
std::string verdictText(const solver::ShortestSolution& shortest, const Options& options) {
    if (shortest.solved == solver::Verdict::No) return "UNSOLVABLE";
    if (shortest.stoppedBy == solver::SearchLimit::Memory)
        return "OVER THE MEMORY BUDGET (" + std::to_string(options.memoryBytes / kMebibyte) + " MB)";
    return "OVER THE STATE BUDGET (" + std::to_string(solver::kShortestBudget) + " boards)";
}

// Solves one level and prints its report; false when it has no proven shortest solution.
bool report(const std::string& label, const solver::SettledState& start, const TeleportPairs& pairs,
            const Options& options) {
    if (options.check) {
        solver::CheckLimits limits;
        limits.memoryBytes = options.memoryBytes;
        return solver::reportCheck(label, start, pairs, limits);
    }
    if (options.any) return reportAny(label, start, pairs);
    const auto started = std::chrono::steady_clock::now();
    const solver::ShortestSolution shortest = solver::solveShortest(
        start, pairs, solver::kShortestBudget, nullptr, solver::TimeBudget::zero(), options.memoryBytes);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const bool solved = shortest.solved == solver::Verdict::Yes;
    if (options.movesOnly) {
        std::printf("%s %s\n", label.c_str(), solved ? shortest.moves.c_str() : "-");
        return solved;
    }
    std::printf("%s ", column(label, 46).c_str());
    if (!solved) {
        std::printf("%s  boards %8llu  %.1f MB  %.3f s\n", verdictText(shortest, options).c_str(),
                    static_cast<unsigned long long>(shortest.boardsSearched),
                    static_cast<double>(shortest.bytesHeld) / kMebibyte, seconds);
        return false;
    }
    std::printf("shortest %3d  boards %8llu  %.3f s", shortest.countedMoves,
                static_cast<unsigned long long>(shortest.boardsSearched), seconds);
    if (options.rate) {
        solver::Solution solution;
        solution.solved = true;
        solution.moves = shortest.moves;
        solution.countedMoves = shortest.countedMoves;
        const solver::Solution any = solver::solve(start, pairs);
        solution.statesSearched = any.statesSearched;
        solution.deadStates = any.deadStates;
        const solver::Difficulty rating = solver::rateSolution(start, pairs, solution);
        std::printf("  decisions %2d of %2d  dead %3.0f%%  difficulty %5.1f", rating.decisions,
                    rating.choicePoints, 100.0 * rating.deadShare, rating.score);
        generator::RatingMeasures measures;
        measures.shortest = shortest.countedMoves;
        measures.decisions = rating.decisions;
        measures.boardsSearched = any.statesSearched;
        measures.deadBoards = any.deadStates;
        CodeGrid codes{};
        std::copy(start.cells.begin(), start.cells.end(), codes.begin());
        measures.kinds = generator::kindsUsed(codes);
        const double rated = generator::ratingOf(measures);
        std::printf("  kinds %d  rating %5.1f  band %d", measures.kinds, rated, generator::bandOf(rated));
    }
    std::printf("\n    %s\n", shortest.moves.c_str());
    return true;
}

// Level files and packs: each level read is solved; the faults of the others go to stderr,
// one line each, and make the status 2.
int runLevelFiles(const Options& options) {
    bool allSolved = true;
    bool anyFault = false;
    for (const std::string& path : options.levelFiles) {
        const LevelSource source = readLevelSource(path);
        for (const std::string& fault : source.faults) std::fprintf(stderr, "%s\n", fault.c_str());
        anyFault = anyFault || !source.faults.empty();
        for (const SourcedLevel& sourced : source.levels)
            allSolved = report(sourced.fileName, solver::stateFromCodes(sourced.level.codes, sourced.level.moves),
                               teleportPairsOf(sourced.level), options) &&
                        allSolved;
    }
    if (anyFault) return kUsageError;
    return allSolved ? 0 : 1;
}

int run(const Options& options) {
    if (options.help) {
        std::fputs(kUsage, stdout);
        std::fputs(solver::kCodeUsage, stdout);
        return 0;
    }
    if (options.generate) return generator::runGenerate(options.generation);
    if (options.textFile) {
        const TeleportPairs none;
        return report(*options.textFile, readDrawing(*options.textFile, options.textBudget), none, options) ? 0 : 1;
    }
    if (!options.levelFiles.empty()) return runLevelFiles(options);
    buildLevelTables();
    if (options.needs)
        return solver::reportNeeds(options.level.value_or(-1), [](int level) {
            return windows1252ToUtf8(levelName(Language::French, level));
        }) ? 0 : 1;
    bool allSolved = true;
    for (int level = 0; level < kLevelCount; ++level) {
        if (options.level && level != *options.level) continue;
        char number[8];
        std::snprintf(number, sizeof number, options.movesOnly ? "%02d" : "%2d", level);
        const std::string label = options.movesOnly
                                      ? number
                                      : std::string(number) + " \"" + windows1252ToUtf8(levelName(Language::French, level)) + "\"";
        allSolved = report(label, solver::initialState(grid(level), moveBudget(level)), teleportPairs(level), options) && allSolved;
    }
    return allSolved ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (const auto status = solver::runLevelCodes({argv + 1, argv + argc})) return *status;
        return run(parseOptions({argv + 1, argv + argc}));
    } catch (const Refusal& refusal) {
        std::fprintf(stderr, "velmora-solve: %s\n", refusal.sentence.c_str());
        return kUsageError;
    }
}
