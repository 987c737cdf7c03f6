/*
 * Turns the editor's tile codes, level faults, check answers and save results into the short
 * French or English lines shown to the player. The functions keep no state: each builds its string
 * from its arguments and from constant tables, so the order of calls does not matter. paletteName
 * is the way into the naming helpers, and picks one by the tile's kind; problemSentence and
 * checkLine do the same for faults and answers. Literals carry their accents as Windows-1252
 * bytes; fault sentences and system messages pass through textForFont, while names, sizes and
 * reasons handed in as strings are inserted unchanged.
 */
#include "app/editor/editor_wording.h"

#include "app/wording.h"
#include "core/tiles/tile_codes.h"
#include "levels/folder/level_folder.h"
#include "levels/format/sentence.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace velmora {
namespace {

// A language other than English takes the French branch wherever this is asked. The Wording pairs
// in the tables follow the opposite order to the conditionals: French first, then English.
bool english(Language language) { return language == Language::English; }

// The palette's short names, as short as its line allows, come from the tile table: a name
// per kind, with the letter, the visits, the sides or the direction read from the code's row.

// A one-way floor's sides, as entered from: top, bottom, left, right (moving down, up, right,
// left). One side alone is said with its article.
constexpr std::array<Direction, 4> kSideOrder{Direction::Down, Direction::Up, Direction::Right, Direction::Left};
// Entry i names the side a move in direction kSideOrder[i] enters from, which is the opposite of
// the move: Down comes in by the top. The order must stay that of kSideOrder.
constexpr std::array<Wording, 4> kSides{{{"haut", "top"}, {"bas", "bottom"}, {"gauche", "left"}, {"droite", "right"}}};
// Same order as kSides, for the case of a single side.
constexpr std::array<Wording, 4> kOneSide{{{"par le haut", "from the top"}, {"par le bas", "from the bottom"},
                                           {"par la gauche", "from the left"}, {"par la droite", "from the right"}}};

// Tests the row's side bits against each direction of kSideOrder, so the names come out top,
// bottom, left, right whatever the bits' own order. Bits for moving down and right give "one-way:
// top, left"; the bit for down alone gives "one-way: from the top".
std::string oneWayName(Language language, int32_t code) {
    std::vector<std::size_t> sides;
    // What is collected is the position in kSideOrder, not the Direction itself, because kSides
    // and kOneSide are indexed by that position.
    for (std::size_t i = 0; i < kSideOrder.size(); ++i)
        if (tile::tableRow(code).sides & tile::moving(kSideOrder[i])) sides.push_back(i);
    std::string text = wordIn(language, {"sens unique : ", "one-way: "});
    if (sides.size() == 1) return text + wordIn(language, kOneSide[sides.front()]);
    // The comma goes before each side but the first, so none is left hanging at the end.
    for (std::size_t i = 0; i < sides.size(); ++i) text += (i > 0 ? ", " : "") + wordIn(language, kSides[sides[i]]);
    return text;
}

// Indexed by Direction.
constexpr std::array<Wording, 4> kArrowWays{{{"gauche", "left"}, {"haut", "up"}, {"droite", "right"}, {"bas", "down"}}};

// The row must hold a throw direction, since it is read without a test; paletteName comes here
// only for codes of kind Arrow.
std::string arrowName(Language language, int32_t code) {
    const Wording& way = kArrowWays[static_cast<std::size_t>(*tile::tableRow(code).throws)];
    // The literal is cut in two after \xE8 because a hex escape takes in all the hex digits that
    // follow: the c of "che" would be read as part of the number. The other split literals below
    // are cut for the same reason, before a letter from a to f. Joining the pieces changes the
    // character or does not compile.
    return wordIn(language, {"fl\xE8" "che ", "arrow "}) + wordIn(language, way);
}

// The number stands at a different place in each language, so the sentence is built per language
// instead of taken from a Wording pair: 3 visits give "3-visit floor" in English.
std::string multiVisitName(Language language, int32_t code) {
    const std::string visits = std::to_string(tile::visitsOf(code));
    return english(language) ? visits + "-visit floor" : "sol \xE0 " + visits + " passages";
}

// Letters are stored counted from zero: 0 gives "A", 2 gives "C". Keys and doors share this, so a
// key and its door show the same letter.
std::string letterOf(int8_t letter) { return std::string(1, static_cast<char>('A' + letter)); }

// Reads the row's key letter, which has to be a real one; paletteName guarantees it by calling
// this only for the kind Key.
std::string keyName(Language language, int32_t code) {
    return wordIn(language, {"cl\xE9 ", "key "}) + letterOf(tile::tableRow(code).key);
}

// A door's first piece with a character in the table stands for the door; the others are
// its other pieces.
std::string doorName(Language language, int32_t code) {
    // The search below relies on the order of tile::kTileRows: moving a door's rows there can
    // change which piece is called plainly by its letter. At least one row with this letter must
    // have a character, because the result is used without comparing it to end().
    const int8_t letter = tile::tableRow(code).door;
    const auto first = std::find_if(tile::kTileRows.begin(), tile::kTileRows.end(), [letter](const tile::TileRow& row) {
        return row.door == letter && row.character != 0;
    });
    const std::string name = wordIn(language, {"porte ", "door "}) + letterOf(letter);
    // For letter B, the first piece reads "door B" and another piece "door B, other piece", which
    // keeps the palette's entries apart.
    return first->code == code ? name : name + wordIn(language, {", autre pi\xE8" "ce", ", other piece"});
}

// A gate that the first tick opens starts closed.
std::string gateName(Language language, int32_t code) {
    // kSame in gateOpening means that the opening tick leaves the code unchanged, so the gate is
    // not a closed one and gets the bare name.
    const bool closed = tile::tableRow(code).gateOpening != tile::kSame;
    return wordIn(language, {"barri\xE8re", "timed gate"}) +
           (closed ? wordIn(language, {" (ferm\xE9" "e au d\xE9part)", " (closed at the start)"}) : "");
}

// A kind is named in one of two ways: by the fixed name, or by nameOfCode when codes of the same
// kind need different names. When nameOfCode is set it wins and name is left empty.
struct KindName {
    TileKind kind;
    Wording name;
    std::string (*nameOfCode)(Language, int32_t code) = nullptr;
};

// One row per kind of the tile table, in TileKind order.
constexpr std::array kKindNames{
    KindName{TileKind::Floor, {"sol", "floor"}},
    KindName{TileKind::MultiFloor, {}, multiVisitName},
    KindName{TileKind::EndlessFloor, {"sol infini", "endless floor"}},
    KindName{TileKind::OneWayFloor, {}, oneWayName},
    KindName{TileKind::Arrow, {}, arrowName},
    KindName{TileKind::Ice, {"glace", "ice"}},
    KindName{TileKind::Gate, {}, gateName},
    KindName{TileKind::Key, {}, keyName},
    KindName{TileKind::Door, {}, doorName},
    KindName{TileKind::Teleporter, {"t\xE9l\xE9porteur", "teleporter"}},
    KindName{TileKind::Crumbling, {"morceau de mur qui tombe", "crumbling wall piece"}},
};

// paletteName uses a TileKind as an index into kKindNames, so a row out of place would give a tile
// another kind's name. The array takes its size from its rows, hence the size test: a new kind
// without a row makes the array too short rather than leaving a blank. The loop then catches rows
// that are swapped or doubled.
constexpr bool everyKindIsNamed() {
    if (kKindNames.size() != kTileKindCount) return false;
    for (std::size_t i = 0; i < kKindNames.size(); ++i)
        if (static_cast<std::size_t>(kKindNames[i].kind) != i) return false;
    return true;
}
// Makes the build fail when a kind is added, removed or moved without its row following.
static_assert(everyKindIsNamed(), "one palette name per TileKind, in TileKind order");

// The codes of no kind that level text holds.
struct CodeName {
    int32_t code;
    Wording name;
};
// Searched by code, so the order is free. A code that has a character but neither a kind nor a row
// here ends up with an empty palette name.
constexpr std::array kCodeNames{
    CodeName{tile::Background, {"fond", "background"}},
    CodeName{tile::Wall, {"mur", "wall"}},
    CodeName{tile::AltWall, {"mur, autre image", "wall, other picture"}},
    CodeName{tile::OccupiedFloor, {"d\xE9part", "start"}},
};

// The reader's sentences the editor can meet, by how they begin or what they hold, and
// their French as the editor words them, with what to do: the drawing's own faults (its
// name and budget are typed in checked). Any other, the faults of the file's lines a save
// keeps as they stood among them, takes the reader's own French.
struct ProblemWording {
    // A piece of the reader's English sentence, matched letter for letter before any conversion
    // for the font. Rewording that sentence in the reader breaks the match without an error: the
    // French then falls back to the reader's own.
    const char* part;
    // True when the sentence must begin with part, false when part may stand anywhere in it.
    bool atStart;
    const char* french;
};

// The first row that matches is taken, so a part that is contained in another row's sentence would
// have to come after it.
constexpr std::array kProblemWordings{
    ProblemWording{"the grid has no start", true, "pas de d\xE9part 'S' : tapez S pour en poser un"},
    ProblemWording{"a second start", true, "un second d\xE9part 'S' : un seul est permis"},
    ProblemWording{"the top row must", true, "la rang\xE9" "e du haut ne garde que du fond"},
    ProblemWording{"the bottom row must", true, "la rang\xE9" "e du bas ne garde que du fond"},
    ProblemWording{"lies on the edge of the board", false, "une case au bord du plateau, sans mur pour la fermer"},
    ProblemWording{"is not closed in by walls", false, "une case n'est pas ferm\xE9" "e par des murs"},
    ProblemWording{"holds no teleporter", false, "une paire nomme une case sans t\xE9l\xE9porteur"},
    ProblemWording{"is already paired", false, "un t\xE9l\xE9porteur est d\xE9j\xE0 dans une autre paire"},
};

// Why a drawing cannot be won, after "Cannot be won", with the first cell framed.
std::string reasonText(Language language, const solver::UnwinnableReason& reason) {
    using solver::UnwinnableWhy;
    // The cases give the middle of the line only: checkLine has put "Cannot be won" in front, and
    // the cell comes last. The colon is part of head because French sets a space before it and
    // English does not.
    const bool en = english(language);
    // The list of cells may be empty; the sentence then ends without a place.
    const std::string where = reason.cells.empty() ? "" : cellText(reason.cells.front());
    const std::string head = en ? ": " : " : ";
    // There is no default, so a compiler that warns about unhandled enumerators can point here
    // when a reason is added. A value without a case reaches the "no simple reason" line at the
    // end.
    switch (reason.why) {
    case UnwinnableWhy::OutOfReach: {
        // The count covers the whole list though only the first cell is named: three cells
        // starting at column 5, row 7 give ": 3 floors out of reach (5,7)".
        const std::string count = std::to_string(reason.cells.size());
        return head + count + (en ? (reason.cells.size() == 1 ? " floor out of reach" : " floors out of reach") : (reason.cells.size() == 1 ? " case hors d'atteinte" : " cases hors d'atteinte")) + where;
    }
    case UnwinnableWhy::OneWayNeverEntered:
        return head + (en ? "a one-way floor never entered" : "un sens unique jamais pris") + where;
    case UnwinnableWhy::KeyOutOfReach: {
        // keyLetter counts from zero, as in the tile table: 1 gives "B".
        const std::string key(1, static_cast<char>('A' + reason.keyLetter));
        return head + (en ? "key " + key + " out of reach" : "cl\xE9 " + key + " hors d'atteinte") + where;
    }
    case UnwinnableWhy::TooFewVisits: {
        // Possible visits come first, needed ones second: 7 possible and 9 needed read "at most 7
        // of 9 visits".
        const std::string most = std::to_string(reason.visitsPossible) + (en ? " of " : " sur ") + std::to_string(reason.visitsNeeded);
        return head + (en ? "at most " + most + " visits" : "au plus " + most + " passages") + where;
    }
    case UnwinnableWhy::CutOff:
        return head + (en ? "finishing one part cuts off the rest" : "finir une partie coupe le reste") + where;
    case UnwinnableWhy::BudgetTooSmall: {
        // No cell is added here, as the two numbers are the whole reason: par 14 with a budget of
        // 10 reads ": par 14, budget 10".
        const std::string par = std::to_string(reason.par), budget = std::to_string(reason.budget);
        return head + (en ? "par " + par + ", budget " + budget : "par " + par + ", budget " + budget + " coups");
    }
    case UnwinnableWhy::NoSimpleReason: break;
    }
    return head + (en ? "no simple reason found" : "pas de raison simple trouv\xE9" "e");
}

// Each text is a piece to be listed after "Saving drops" by dropQuestion, so it starts in lower
// case and has no full stop.
std::string lostPartName(Language language, LevelLoss kind) {
    const bool en = english(language);
    switch (kind) {
    case LevelLoss::NotText: return en ? "bytes that are not text" : "des octets qui ne sont pas du texte";
    case LevelLoss::ExtraRows: return en ? "rows past the 20th" : "les rang\xE9" "es apr\xE8s la 20e";
    case LevelLoss::ExtraColumns: return en ? "columns past the 30th" : "les colonnes apr\xE8s la 30e";
    case LevelLoss::UnknownCharacters: return en ? "characters the legend lacks" : "des caract\xE8res hors l\xE9gende";
    case LevelLoss::UnreadHeaders: return en ? "header values it cannot read" : "des en-t\xEAtes illisibles";
    case LevelLoss::UnreadRest: return en ? "the rest of the file, unread" : "la fin du fichier, non lue";
    }
    return {};
}

} // namespace

// Starts with a space so that it can be appended straight to a sentence, column before row: "
// (5,7)". It does not test the cell; problemSentence leaves it out for a negative cell and
// reasonText for an empty list.
std::string cellText(int cell) {
    return " (" + std::to_string(columnOf(cell)) + "," + std::to_string(rowOf(cell)) + ")";
}

std::string paletteName(Language language, int32_t code) {
    // A code that level text has no character for cannot be typed or saved as text, so it gets no
    // name; callers must expect an empty string.
    if (!characterOfCode(code)) return {};
    // The test is whether the row has a kind, not what the kind's value is: Floor has value 0 and
    // still passes.
    if (const auto kind = tile::tableRow(code).kind) {
        const KindName& name = kKindNames[static_cast<std::size_t>(*kind)];
        return name.nameOfCode ? name.nameOfCode(language, code) : wordIn(language, name.name);
    }
    for (const CodeName& name : kCodeNames)
        if (name.code == code) return wordIn(language, name.name);
    return {};
}

// English shows the reader's sentence itself. French first looks for the editor's own wording,
// which says what to do, and takes the fault's French only when no row matches. Both end with the
// cell when the fault has one.
std::string problemSentence(Language language, const LevelFault& fault) {
    const std::string where = fault.cell >= 0 ? cellText(fault.cell) : "";
    if (english(language)) return textForFont(fault.sentence) + where;
    const std::string_view sentence = fault.sentence;
    // Matching works on the English sentence even though the result is French, since the table is
    // keyed by it.
    for (const ProblemWording& wording : kProblemWordings) {
        const bool found = wording.atStart ? sentence.starts_with(wording.part)
                                           : sentence.find(wording.part) != std::string_view::npos;
        if (found) return wording.french + where;
    }
    return textForFont(fault.french) + where;
}

// A proven answer is shown even while the check is still running, so the player need not wait for
// the rest: Winnable with par 14 reads "Winnable, par 14" at once. Only an Unknown answer is held
// back as "Checking..." as long as the check runs and has not stopped; after that it becomes the
// count of boards searched. The first test must stay first, because the lines after it read check
// without asking whether it is there.
std::string checkLine(Language language, const std::optional<solver::LevelCheck>& check, bool running) {
    const bool en = english(language);
    if (!check || (running && check->answer == solver::CheckAnswer::Unknown && !check->stopped))
        return en ? "Checking..." : "V\xE9rification...";
    switch (check->answer) {
    case solver::CheckAnswer::Winnable:
        return (en ? "Winnable, par " : "Gagnable, par ") + std::to_string(check->par);
    case solver::CheckAnswer::Unwinnable:
        // The reason is added only once the check is complete; until then the line says just that
        // the level cannot be won.
        return (en ? "Cannot be won" : "Impossible \xE0 gagner") + (check->complete ? reasonText(language, check->reason) : "");
    case solver::CheckAnswer::Unknown:
        break;
    }
    const std::string boards = std::to_string(check->boardsSearched);
    return en ? "Unknown after " + boards + " boards" : "Inconnu apr\xE8s " + boards + " plateaux";
}

// Counts the two lists as they stand without looking at the answer, so the caller decides when
// they mean something. Two unneeded and five unvisited cells read "2 unneeded, 5 never visited
// (Tab)".
std::string checkMarksLine(Language language, const solver::LevelCheck& check) {
    const std::string unneeded = std::to_string(check.unneededCells.size());
    const std::string unvisited = std::to_string(check.unvisitedCells.size());
    return english(language) ? unneeded + " unneeded, " + unvisited + " never visited (Tab)"
                             : unneeded + " inutiles, " + unvisited + " jamais visit\xE9" "es (Tab)";
}

// fileName is inserted as passed, so it must already be in the bytes the status line uses. The
// same holds for the other functions here that take a file name.
std::string saveLine(Language language, const LevelSave& save, const std::string& fileName) {
    const bool en = english(language);
    // An error of 0 means the system gave no cause, and why stays empty, so that no colon is left
    // with nothing after it. The cases for creating and replacing append it.
    const std::string why = save.error != 0 ? (en ? ": " : " : ") + textForFont(systemError(save.error).in(language)) : "";
    switch (save.fault) {
    case LevelSaveFault::None:
        return (en ? "Saved: " : "Enregistr\xE9 : ") + fileName;
    case LevelSaveFault::IsLink:
        return en ? "Not saved: " + fileName + " is a symbolic link; the editor never writes through one"
                  : "Non enregistr\xE9 : " + fileName + " est un lien symbolique ; l'\xE9" "diteur n'\xE9" "crit pas \xE0 travers";
    case LevelSaveFault::NotRegular:
        return en ? "Not saved: " + fileName + " is not a regular file"
                  : "Non enregistr\xE9 : " + fileName + " n'est pas un fichier ordinaire";
    case LevelSaveFault::CannotCreate:
        return (en ? "Not saved: the folder refuses a new file" : "Non enregistr\xE9 : le dossier refuse un nouveau fichier") + why;
    case LevelSaveFault::CannotWrite:
        return en ? "Not saved: the file could not be written in full" : "Non enregistr\xE9 : le fichier n'a pu \xEAtre \xE9" "crit en entier";
    case LevelSaveFault::CannotReplace:
        return (en ? "Not saved: the old file could not be replaced" : "Non enregistr\xE9 : l'ancien fichier n'a pu \xEAtre remplac\xE9") + why;
    }
    return {};
}

// why is a finished phrase, already in the language asked for: it stands between "Not saved: " and
// the semicolon, so it should carry no full stop.
std::string unreadLine(Language language, const std::string& why) {
    return english(language) ? "Not saved: " + why + "; the file is left as it was (Escape: leave)"
                             : "Non enregistr\xE9 : " + why + " ; le fichier reste tel quel (Echap : quitter)";
}

// The prompts that take text end in a colon and a space, ready for what is typed after them; Leave
// is a plain question and ends without.
std::string promptQuestion(Language language, EditorPromptKind kind) {
    const bool en = english(language);
    switch (kind) {
    case EditorPromptKind::Name: return en ? "Name (Return: done, Escape: cancel): " : "Nom (Entr\xE9" "e : fini, Echap : annuler) : ";
    case EditorPromptKind::NameEn:
        return en ? "English name, empty for the same (Return, Escape): " : "Nom anglais, vide si le m\xEAme (Entr\xE9" "e, Echap) : ";
    case EditorPromptKind::Moves:
        return en ? "Move budget 1 to 127, empty for none (Return, Escape): " : "Coups permis, 1 \xE0 127, vide pour aucun (Entr\xE9" "e, Echap) : ";
    case EditorPromptKind::Leave:
        return en ? "Unsaved edits. Return: save and leave, Delete: leave without saving, Escape: stay"
                  : "Non enregistr\xE9. Entr\xE9" "e : enregistrer et quitter, Suppr : quitter sans enregistrer, Echap : rester";
    // These two questions need more than the kind, namely the losses or the file name, so
    // dropQuestion and overwriteQuestion build them. A caller that asks for them here gets an
    // empty string.
    case EditorPromptKind::Drop:
    case EditorPromptKind::Overwrite: break;
    }
    return {};
}

std::string dropQuestion(Language language, const std::vector<LostPart>& losses) {
    const bool en = english(language);
    std::string parts;
    for (const LostPart& lost : losses) {
        if (!parts.empty()) parts += ", ";
        parts += lostPartName(language, lost.kind) + (en ? " (line " : " (ligne ") + std::to_string(lost.line) + ")";
    }
    return en ? "Saving drops " + parts + ". Return: save anyway, Escape: do not save"
              : "Enregistrer perd " + parts + ". Entr\xE9" "e : enregistrer quand m\xEAme, Echap : ne pas enregistrer";
}

std::string overwriteQuestion(Language language, const std::string& fileName) {
    return english(language)
               ? "Another program changed " + fileName + ". Return: overwrite it, Escape: keep the drawing unsaved"
               : "Un autre programme a modifi\xE9 " + fileName +
                     ". Entr\xE9" "e : l'\xE9" "craser, Echap : garder le dessin non enregistr\xE9";
}

std::string keptUnsavedLine(Language language) {
    return english(language) ? "Not saved: the file is left as it was, the drawing stays unsaved"
                             : "Non enregistr\xE9 : le fichier reste tel quel, le dessin aussi";
}

// The limits 1 and 127 are written out here and again in the Moves prompt of promptQuestion, in
// both languages; a change to the range has to reach them all.
std::string movesRefusal(Language language) {
    return english(language) ? "A move budget is a whole number from 1 to 127" : "Le nombre de coups va de 1 \xE0 127";
}

// A negative number stands for no budget: -1 gives "no limit", while 40 gives "40 moves".
std::string budgetLine(Language language, int32_t moves) {
    if (moves < 0) return english(language) ? "no limit" : "sans limite";
    return std::to_string(moves) + (english(language) ? " moves" : " coups");
}

// problem is added as it is, so it has to be in the same language and already converted for the
// font, as problemSentence returns it.
std::string cannotPlayLine(Language language, const std::string& problem) {
    return (english(language) ? "Cannot play yet: " : "Pas encore jouable : ") + problem;
}

std::string codeCopiedLine(Language language, const std::string& length) {
    return english(language) ? "The level's code (" + length + " characters) is on the clipboard"
                             : "Le code du niveau (" + length + " caract\xE8res) est dans le presse-papiers";
}

std::string cannotCopyLine(Language language, const std::string& problem) {
    return (english(language) ? "No code yet: " : "Pas encore de code : ") + problem;
}

// Pairing takes two presses of F6: PickSecond is the line between them, and Paired or Unpaired
// tells how it ended. NotATeleporter answers a press with the cursor on another tile.
std::string pairingLine(Language language, PairingStep step) {
    const bool en = english(language);
    switch (step) {
    case PairingStep::PickSecond:
        return en ? "Pair: move to the other teleporter, then F6 (Escape: cancel)"
                  : "Paire : allez sur l'autre t\xE9l\xE9porteur, puis F6 (Echap : annuler)";
    case PairingStep::Paired: return en ? "Teleporters paired" : "T\xE9l\xE9porteurs appair\xE9s";
    case PairingStep::Unpaired: return en ? "Pair removed" : "Paire retir\xE9" "e";
    case PairingStep::NotATeleporter:
        return en ? "F6 pairs teleporters: put the cursor on one" : "F6 appaire les t\xE9l\xE9porteurs : placez le curseur sur l'un d'eux";
    }
    return {};
}

// When one name is empty, joining the two gives the other without a slash; when both are empty the
// line is empty too. With both set, English shows the English name first and French the other way
// round.
std::string namesLine(Language language, const LevelFile& level) {
    // The name the game shows in this language first.
    if (level.name.empty() || level.nameEn.empty()) return level.name + level.nameEn;
    return english(language) ? level.nameEn + " / " + level.name : level.name + " / " + level.nameEn;
}

// Rows count from 0 on a board of 20, so 1 to 18 leaves out the top and bottom rows, which may
// hold only background.
std::string shiftRefusal(Language language) {
    return english(language) ? "Not moved: a tile would leave rows 1 to 18 or the board"
                             : "Rien de d\xE9plac\xE9 : une case sortirait des rang\xE9" "es 1 \xE0 18 ou du plateau";
}

// size comes in as finished text; cut changes the verb and nothing else.
std::string copiedLine(Language language, const std::string& size, bool cut) {
    if (english(language)) return (cut ? "Cut " : "Copied ") + size + " (Ctrl+V pastes at the cursor)";
    return (cut ? "Coup\xE9 " : "Copi\xE9 ") + size + " (Ctrl+V colle au curseur)";
}

// The singular is for exactly 1, so 0 takes the plural. Without a par the bracket is left out: 12
// moves with par 10 read "Won in 12 moves (par 10)", and without one "Won in 12 moves".
std::string trialWonSentence(Language language, int32_t moves, std::optional<int32_t> par) {
    const std::string count = std::to_string(moves);
    const std::string against = par ? " (par " + std::to_string(*par) + ")" : "";
    const bool one = moves == 1;
    return english(language) ? "Won in " + count + (one ? " move" : " moves") + against
                             : "Gagn\xE9 en " + count + (one ? " coup" : " coups") + against;
}

std::string nothingCopiedLine(Language language) {
    return english(language) ? "Nothing copied yet: Ctrl+C on a selection (Ctrl+Shift + arrows, Ctrl-drag)"
                             : "Rien de copi\xE9 : Ctrl+C sur une s\xE9lection (Ctrl+Maj + fl\xE8" "ches, Ctrl-glisser)";
}

std::string editorHelpTitle(Language language) {
    return english(language) ? "Level editor" : "\xC9" "diteur de niveaux";
}

// Each string is one line of the help, with a run of spaces between the keys that share it. Both
// languages hold ten lines on the same subjects in the same order, so a change to a key belongs in
// both. Ctrl+C appears twice on purpose: with a selection it copies the tiles, without one the
// level's code.
std::vector<std::string> editorHelpKeys(Language language) {
    if (english(language))
        return {"Arrows: move the cursor      A legend character: paint that tile, go right",
                "Space: paint the selected tile      Backspace: go left and rub out",
                "Mouse: left paints, right rubs out, a click on the palette selects",
                "Return: next row, at the column where typing began      Shift + arrows or Shift-drag: a rectangle",
                "Ctrl+Shift + arrows or Ctrl-drag: select      Ctrl + arrows: move the selection, or the whole drawing",
                "On a selection: Ctrl+C copy, Ctrl+X cut, Delete erase      Ctrl+V: paste at the cursor",
                "Ctrl+Z / Ctrl+Y: undo / redo      Ctrl+S: save      F5: play it",
                "F2: name      F3: English name      F4: move budget      Ctrl+C: copy its code",
                "F6 on a teleporter, then on another: pair them (again: unpair)",
                "Tab: mark tiles no win needs and cells no win visits      Escape: leave"};
    return {"Fl\xE8" "ches : d\xE9placer le curseur      Un caract\xE8re de la l\xE9gende : poser sa case",
            "Espace : poser la case choisie      Retour arri\xE8re : effacer \xE0 gauche",
            "Souris : gauche pose, droite efface, un clic sur la palette choisit",
            "Entr\xE9" "e : rang\xE9" "e suivante, \xE0 la colonne du d\xE9" "but      Maj + fl\xE8" "ches ou Maj-glisser : un rectangle",
            "Ctrl+Maj + fl\xE8" "ches ou Ctrl-glisser : s\xE9lectionner      Ctrl + fl\xE8" "ches : d\xE9placer la s\xE9lection, ou tout",
            "Sur une s\xE9lection : Ctrl+C copier, Ctrl+X couper, Suppr effacer      Ctrl+V : coller au curseur",
            "Ctrl+Z / Ctrl+Y : annuler / refaire      Ctrl+S : enregistrer      F5 : jouer",
            "F2 : nom      F3 : nom anglais      F4 : nombre de coups      Ctrl+C : copier son code",
            "F6 sur un t\xE9l\xE9porteur, puis sur un autre : les appairer (encore : s\xE9parer)",
            "Tab : marquer les cases inutiles et jamais visit\xE9" "es      Echap : quitter"};
}

} // namespace velmora
