#pragma once
// The wording of the custom-levels screen, in both languages, as Windows-1252 bytes for the
// game font.
#include "app/custom_levels/code_note.h"
#include "app/custom_levels/level_pars.h"
#include "levels/folder/level_folder.h"
#include "player/settings.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

std::string customLevelsTitle(Language language);
std::array<std::string, 3> customLevelsHeadings(Language language);
// The keys; only those that do something on an empty list.
std::string customLevelsFoot(Language language, bool listEmpty);

// A pack's line: its name and how many levels it holds.
std::string packLine(Language language, const std::string& name, std::size_t levelCount);

// The par column: the par, "..." while it is searched, or why there is none.
std::string parText(Language language, const std::optional<ParAnswer>& answer);

// Why a file cannot be played, with its line and column when the reader gave them.
std::string problemDetail(Language language, const FileProblem& problem);

// The note after C or Ctrl+V, in place of the detail line; `proof` is the pasted level's
// answer so far.
std::string codeNoteLine(Language language, const CodeNote& note, const std::optional<ParAnswer>& proof);

// What the page says when it lists nothing: whether the folder exists, where it is, and
// how to fill it.
std::vector<std::string> emptyFolderLines(Language language, bool folderExists, const std::string& where);
// While the folder is listed: the page's lines; while its files are read: the foot's detail.
std::vector<std::string> listingLines(Language language, const std::string& where);
std::string readingDetail(Language language, std::size_t read, std::size_t listed);

} // namespace velmora
