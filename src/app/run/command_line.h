#pragma once
// The game's command line: nothing (the game as always), --play PATH, --edit FILE, --help,
// --version.
// A level file that cannot be played ends the program before any window opens.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

enum class CommandAction { Play, Help, Version, Refuse };

struct CommandLine {
    CommandAction action = CommandAction::Play;
    std::optional<std::string> playPath;  // --play PATH
    std::optional<std::string> editPath;  // --edit FILE
    std::string refusal;                  // why the line was refused
};

CommandLine parseCommandLine(const std::vector<std::string_view>& args);

// The usage text, for --help on stdout and for a refused line on stderr.
const char* usageText();
const char* versionText();

// Reads the level file or pack at `path`, or the level of the level code `path`, into the
// catalogue's custom slots. On any fault writes one line per fault (or the code's one
// sentence) on stderr and returns false.
bool loadLevelsToPlay(const std::string& path);

// Runs the command line: the exit status. Start-up proper begins only when it plays.
int runCommandLine(const std::vector<std::string_view>& args);

} // namespace velmora
