/*
 * Turns the arguments into one CommandLine value, then acts on it. Parsing touches no files and
 * prints nothing; runCommandLine does the printing, loads what was asked for and calls startUp
 * last. Levels must therefore be in the custom slots before the window opens, and a failed load
 * ends with status 2 instead of starting the game.
 */
#include "app/run/command_line.h"

#include "app/editor/editor_launch.h"
#include "app/run/start_up.h"
#include "levels/builtin/catalogue.h"
#include "levels/folder/level_folder.h"
#include "levels/folder/level_source.h"
#include "levels/format/level_code.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

namespace velmora {
namespace {

// A command line the game cannot follow, as an unreadable level file: status 2.
constexpr int kRefused = 2;

} // namespace

const char* usageText() {
    return "usage: velmora [--play PATH | --edit FILE]\n"
           "       velmora --help | --version\n"
           "  (no option)   the game, from the main menu\n"
           "  --play PATH   play the level file PATH, or the folder PATH as a pack of *.lvl files\n"
           "                in file-name order; the custom levels (F2) follow the last one\n"
           "  --play CODE   play the level of a level code (it begins with vm1-)\n"
           "  --edit FILE   draw the level file FILE in the editor (a new level when FILE does\n"
           "                not exist); Escape leaves it for the main menu\n"
           "  --help        this text\n"
           "  --version     the game's version\n"
           "Exit status: 0 after the window was closed, 2 for a wrong command line or a level\n"
           "file that cannot be played (one FILE:LINE:COLUMN: line per fault on stderr) or a\n"
           "wrong level code (one sentence on stderr).\n";
}

// The literals are joined at compile time, so VELMORA_VERSION must be defined as a quoted string.
const char* versionText() { return "velmora " VELMORA_VERSION "\n"; }

// No arguments leave the default action, Play, with both paths empty. Arguments are read left to
// right and the first decisive one ends the parse: "--help --bogus" gives the help, "--bogus
// --help" is refused.
CommandLine parseCommandLine(const std::vector<std::string_view>& args) {
    CommandLine line;
    // Paths read before the fault stay in the returned line, so callers must check the action
    // before using them.
    auto refuse = [&](std::string why) {
        line.action = CommandAction::Refuse;
        line.refusal = std::move(why);
        return line;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            line.action = CommandAction::Help;
            return line;
        }
        if (arg == "--version") {
            line.action = CommandAction::Version;
            return line;
        }
        if (arg == "--play") {
            if (i + 1 >= args.size()) return refuse("--play needs a level file or a folder of them");
            if (line.playPath) return refuse("--play is given once");
            // The increment consumes the value, so the loop does not read it as an option. With
            // "--play a.lvl", i goes from 0 to 1 here and the loop then ends at 2. The value is
            // not inspected: "--play --edit" takes "--edit" as the path.
            line.playPath = std::string(args[++i]);
            continue;
        }
        if (arg == "--edit") {
            if (i + 1 >= args.size()) return refuse("--edit needs a level file");
            if (line.editPath) return refuse("--edit is given once");
            line.editPath = std::string(args[++i]);
            continue;
        }
        return refuse("unknown argument '" + std::string(arg) + "'");
    }
    // Checked after the loop, so the refusal is the same whichever option came first.
    if (line.playPath && line.editPath) return refuse("--play and --edit do not go together");
    return line;
}

bool loadLevelsToPlay(const std::string& path) {
    // The code test comes first, so an argument that looks like a level code is never tried as a
    // file path.
    if (looksLikeLevelCode(path)) {
        const LevelCodeReading reading = readLevelCode(path);
        if (!reading.level) {
            std::fprintf(stderr, "velmora: %s.\n", reading.refusal.english.c_str());
            return false;
        }
        buildLevelTables();
        // A level without a name shows the start of its code instead.
        setCustomLevels({*reading.level}, {path.substr(0, kLevelCodeTag.size() + 6)});
        return true;
    }
    const PlaySource play = startLevelSource(path);
    for (const std::string& fault : play.start.faults) std::fprintf(stderr, "%s\n", fault.c_str());
    // Faults are all printed before giving up, so the player sees the whole list in one run.
    if (!play.start.faults.empty()) return false;
    // Relies on a start without faults holding at least one level.
    const SourcedLevel& first = play.start.levels.front();
    buildLevelTables();
    // The pack's other files are read as play reaches them; one that cannot be played then
    // is passed over, its faults on stderr, as the custom levels pass over such files.
    auto rest = std::make_shared<PlaySource>(play);
    // Shared, so copies of the callback below advance one common position and no file is handed
    // out twice.
    auto next = std::make_shared<std::size_t>(0);
    setCustomLevels({first.level}, {fileNameAsLevelName(first.fileName)},
                    [rest, next]() -> std::optional<std::pair<LevelFile, std::string>> {
                        while (*next < rest->rest.size()) {
                            // Advanced before the file is read, so one that cannot be played is
                            // not tried again.
                            const std::size_t i = (*next)++;
                            LevelSource source = readPackFile(rest->rest[i], rest->restNames[i]);
                            for (const std::string& fault : source.faults) std::fprintf(stderr, "%s\n", fault.c_str());
                            if (!source.levels.empty())
                                return std::pair{std::move(source.levels.front().level),
                                                 fileNameAsLevelName(rest->restNames[i])};
                        }
                        // Empty tells the caller that the pack has no further levels.
                        return std::nullopt;
                    });
    return true;
}

int runCommandLine(const std::vector<std::string_view>& args) {
    const CommandLine line = parseCommandLine(args);
    switch (line.action) {
    case CommandAction::Help:
        std::fputs(usageText(), stdout);
        return 0;
    case CommandAction::Version:
        std::fputs(versionText(), stdout);
        return 0;
    case CommandAction::Refuse:
        std::fprintf(stderr, "velmora: %s\n%s", line.refusal.c_str(), usageText());
        return kRefused;
    case CommandAction::Play:
        break;
    }
    // The editor is opened before start-up, which then gets no first level; a file it turns down
    // ends here with status 2.
    if (line.editPath) return openEditorOnStart(*line.editPath) ? startUp() : kRefused;
    if (!line.playPath) return startUp();
    if (!loadLevelsToPlay(*line.playPath)) return kRefused;
    // The custom levels follow the built-in ones, so kLevelCount is the index of the first level
    // just loaded.
    return startUp(kLevelCount);
}

} // namespace velmora
