// Build step: plays each stored solution through the solver's model of the rules, counts its
// counted moves (teleports are free) and writes them as the par table, a C++ source file,
// with the solutions themselves for the game's hint.
// A level without a stored solution, or whose solution does not finish it, stops the build.
#include "solver/settled_model.h"

#include "levels/builtin/catalogue.h"

#include <array>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace {

using namespace velmora;

std::optional<int> countedMovesOf(int level, const std::string& moves) {
    solver::SettledState state = solver::initialState(grid(level), moveBudget(level));
    int counted = 0;
    for (const char letter : moves) {
        const auto d = solver::directionOfLetter(letter);
        if (!d) return std::nullopt;
        const auto outcome = solver::applyMove(state, *d, teleportPairs(level));
        if (!outcome) continue;
        state = outcome->state;
        if (outcome->counted) ++counted;
    }
    if (!solver::isFinished(state)) return std::nullopt;
    return counted;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_par_table <solutions.txt> <output .cpp>\n";
        return 2;
    }
    buildLevelTables();
    std::array<std::optional<int>, kLevelCount> pars{};
    std::array<std::string, kLevelCount> solutions{};
    std::ifstream in(argv[1]);
    int level = 0;
    std::string moves;
    bool ok = true;
    while (in >> level >> moves) {
        if (level < 0 || level >= kLevelCount) continue;
        pars[static_cast<size_t>(level)] = countedMovesOf(level, moves);
        solutions[static_cast<size_t>(level)] = moves;
        if (!pars[static_cast<size_t>(level)]) {
            std::cerr << argv[1] << ": the solution of level " << level << " does not finish it\n";
            ok = false;
        }
    }
    std::ostringstream out;
    out << "// Generated from the stored solutions by make_par_table; edit the solutions instead.\n"
           "#include \"par/par.h\"\n\n#include \"levels/builtin/catalogue.h\"\n\n#include <array>\n#include <string_view>\n\nnamespace velmora {\nnamespace {\n\n"
           "constexpr std::array<int32_t, kLevelCount> kPars{";
    for (size_t i = 0; i < pars.size(); ++i) {
        if (!pars[i] && ok) {
            std::cerr << argv[1] << ": no solution for level " << i << '\n';
            ok = false;
        }
        out << (i == 0 ? "" : ", ") << pars[i].value_or(0);
    }
    out << "};\n\nconstexpr std::array<std::string_view, kLevelCount> kSolutions{";
    for (size_t i = 0; i < solutions.size(); ++i)
        out << (i == 0 ? "\n    \"" : ",\n    \"") << solutions[i] << '"';
    out << "};\n\n} // namespace\n\nint32_t levelPar(int level) { return kPars.at(static_cast<size_t>(level)); }\n\n"
           "std::string_view levelSolution(int level) { return kSolutions.at(static_cast<size_t>(level)); }\n\n"
           "} // namespace velmora\n";
    if (!ok) return 1;
    std::ofstream file(argv[2], std::ios::binary);
    file << out.str();
    return file ? 0 : 1;
}
