/*
 * Turns a level file into a one-line code and back. runLevelCodes looks at the first argument and
 * hands over to printCode or writeDecoded, or returns nullopt so that the caller can parse the
 * arguments itself. Failures go to stderr and end in the same status.
 */
#include "level_codes.h"

#include "levels/folder/level_saving.h"
#include "levels/folder/level_source.h"
#include "levels/format/level_code.h"

#include <cstdio>
#include <string>

namespace velmora::solver {
namespace {

constexpr int kRefused = 2;

// Adds the program's name and the closing full stop, so sentences are passed in without one.
// Returning the status lets callers report and leave in one statement.
int refuse(const std::string& sentence) {
    std::fprintf(stderr, "velmora-solve: %s.\n", sentence.c_str());
    return kRefused;
}

int printCode(const std::string& path) {
    const LevelFileReading reading = readLevelFileAt(path);
    if (reading.refusal) return refuse(path + ": " + reading.refusal->english);
    // Faults inside the level are printed one per line instead of as a single sentence, and no
    // code is printed for such a file.
    if (!reading.faults.empty()) {
        for (const LevelFault& fault : reading.faults) std::fprintf(stderr, "%s\n", faultMessage(path, fault).c_str());
        return kRefused;
    }
    std::printf("%s\n", levelCode(*reading.level).c_str());
    return 0;
}

int writeDecoded(std::string_view code, const std::string& path) {
    const LevelCodeReading reading = readLevelCode(code);
    if (!reading.level) return refuse(reading.refusal.english);
    const LevelSave save = saveLevelText(path, writeLevelFile(*reading.level));
    // There is no default case, so a compiler can warn when a new fault is left unhandled; the
    // return after the switch still refuses it.
    switch (save.fault) {
    case LevelSaveFault::None: return 0;
    case LevelSaveFault::IsLink: return refuse("cannot write " + path + ": it is a symbolic link");
    case LevelSaveFault::NotRegular: return refuse("cannot write " + path + ": it is not a regular file");
    case LevelSaveFault::CannotCreate:
    case LevelSaveFault::CannotWrite:
    case LevelSaveFault::CannotReplace:
        return refuse("cannot write " + path + ": " + systemError(save.error).english);
    }
    return kRefused;
}

} // namespace

const char* const kCodeUsage =
    "Level codes (a level as one line of text to pass around):\n"
    "       velmora-solve --code FILE               print the level file's code\n"
    "       velmora-solve --decode CODE --out FILE  write the code's level as the level file\n"
    "                                               FILE (whole, or not at all)\n"
    "A wrong file or code ends it with status 2 and one sentence on stderr.\n";

std::optional<int> runLevelCodes(const std::vector<std::string_view>& args) {
    // Only the first argument selects a command, so --code or --decode placed later is left to the
    // caller's parser.
    if (args.empty() || (args[0] != "--code" && args[0] != "--decode")) return std::nullopt;
    if (args[0] == "--code") {
        if (args.size() != 2) return refuse("--code takes one level file, as in --code room.lvl");
        return printCode(std::string(args[1]));
    }
    // The order is fixed: the code comes second, --out third and the file last.
    if (args.size() != 4 || args[2] != "--out")
        return refuse("--decode takes a code and the file to write, as in --decode CODE --out room.lvl");
    return writeDecoded(args[1], std::string(args[3]));
}

} // namespace velmora::solver
