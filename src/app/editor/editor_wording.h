#pragma once
// Everything the editor says, in both languages, as Windows-1252 bytes for the game font:
// the tiles' names in its palette, its status line, its prompts, its help.
#include "levels/format/level_file.h"
#include "levels/folder/level_saving.h"
#include "player/settings.h"
#include "solver/level_check.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// A cell's place as the problems give it: " (12,4)".
std::string cellText(int cell);

// The level's names once taken, for the top row, the one the game shows in the language
// first: "Salle / Room"; empty while it has none.
std::string namesLine(Language language, const LevelFile& level);

// Ctrl + arrows refused: a tile would leave rows 1 to 18 or the board.
std::string shiftRefusal(Language language);
// After Ctrl+C or Ctrl+X: the size copied ("4 x 3").
std::string copiedLine(Language language, const std::string& size, bool cut);
// F5's play won: "Won in 17 moves (par 15)".
std::string trialWonSentence(Language language, int32_t moves, std::optional<int32_t> par);
// Ctrl+V before anything was copied.
std::string nothingCopiedLine(Language language);

// The short name of a tile the palette holds ("sol", "floor").
std::string paletteName(Language language, int32_t code);

// A fault the level file reader finds in a drawing, said in the language; a fault of a kind
// the editor does not expect keeps the reader's own sentence.
std::string problemSentence(Language language, const LevelFault& fault);

// The check's answer: "Gagnable, par 17", "Unknown after 200000 boards", "Checking...".
std::string checkLine(Language language, const std::optional<solver::LevelCheck>& check, bool running);
// What Tab marks, with the counts: "2 cases inutiles, 3 jamais visitées".
std::string checkMarksLine(Language language, const solver::LevelCheck& check);

std::string saveLine(Language language, const LevelSave& save, const std::string& fileName);
// A file the editor could not read is never saved over: "Not saved: FILE: why".
std::string unreadLine(Language language, const std::string& why);

// Name, NameEn and Moves take typed text; the others are questions answered by a key: Leave
// (unsaved edits), Drop (the save would drop what the file held and the editor cannot
// keep), Overwrite (another program wrote the file since it was read or saved).
enum class EditorPromptKind { Name, NameEn, Moves, Leave, Drop, Overwrite };
// The question a prompt asks; the text typed so far follows it. Drop and Overwrite have
// questions of their own, below.
std::string promptQuestion(Language language, EditorPromptKind kind);
// "Saving drops rows past the 20th (line 22), ...": each kind the file lost, first line.
std::string dropQuestion(Language language, const std::vector<LostPart>& losses);
std::string overwriteQuestion(Language language, const std::string& fileName);
// After Escape on either: nothing written, the drawing kept.
std::string keptUnsavedLine(Language language);
std::string movesRefusal(Language language);
std::string budgetLine(Language language, int32_t moves);
std::string cannotPlayLine(Language language, const std::string& problem);
// Ctrl+C: the drawing's level code went to the clipboard (`length` its characters), or why
// a drawing that cannot be played has none.
std::string codeCopiedLine(Language language, const std::string& length);
std::string cannotCopyLine(Language language, const std::string& problem);

// Pairing teleporters with F6.
enum class PairingStep { PickSecond, Paired, Unpaired, NotATeleporter };
std::string pairingLine(Language language, PairingStep step);

// The help overlay (F1): its title and the keys, one line each.
std::string editorHelpTitle(Language language);
std::vector<std::string> editorHelpKeys(Language language);

} // namespace velmora
