/*
 * Runs the level check and prints its result as one line, followed by indented lines about the
 * winning routes when those are known. The return value carries only whether the level was proven
 * winnable.
 */
#include "check_report.h"

#include <cstdio>

namespace velmora::solver {

std::string cellList(const std::vector<int>& cells) {
    if (cells.empty()) return "none";
    std::string text;
    for (int cell : cells) {
        if (!text.empty()) text += ' ';
        text += std::to_string(columnOf(cell)) + ',' + std::to_string(rowOf(cell));
    }
    return text;
}

bool reportCheck(const std::string& label, const SettledState& start, const TeleportPairs& pairs,
                 const CheckLimits& limits) {
    const LevelCheck check = checkLevel(start, pairs, limits);
    const double seconds = static_cast<double>(check.processorTime.count()) * 1e-6;
    std::printf("%s ", label.c_str());
    switch (check.answer) {
    case CheckAnswer::Winnable: std::printf("winnable  par %d", check.par); break;
    case CheckAnswer::Unwinnable: std::printf("UNWINNABLE"); break;
    case CheckAnswer::Unknown: std::printf("UNKNOWN"); break;
    }
    std::printf("  boards %llu  %.3f s  %.1f MB\n", static_cast<unsigned long long>(check.boardsSearched), seconds,
                static_cast<double>(check.bytesHeld) / (1 << 20));
    // A level can be proven winnable without its routes being known. Saying so keeps the missing
    // lists from being read as "none".
    if (check.answer == CheckAnswer::Winnable && !check.routesKnown) std::printf("    routes unknown\n");
    if (check.routesKnown) {
        std::printf("    unneeded: %s\n", cellList(check.unneededCells).c_str());
        std::printf("    unvisited: %s\n", cellList(check.unvisitedCells).c_str());
    }
    // Unknown counts as false just like Unwinnable, so a check that ran out of budget is not
    // reported as a success.
    return check.answer == CheckAnswer::Winnable;
}

} // namespace velmora::solver
