#include "app/editor/editor_wording.h"

#include "core/tile_codes.h"
#include "levels/level_folder.h"
#include "levels/sentence.h"

#include <array>
#include <string_view>

namespace velmora {
namespace {

bool english(Language language) { return language == Language::English; }

struct TileName {
    char character;
    const char* french;
    const char* english;
};

// One per legend character, as short as the palette's line allows.
constexpr std::array kTileNames{
    TileName{'.', "fond", "background"},
    TileName{'#', "mur", "wall"},
    TileName{'%', "morceau de mur qui tombe", "crumbling wall piece"},
    TileName{'c', "mur, autre image", "wall, other picture"},
    TileName{'o', "sol", "floor"},
    TileName{'S', "d\xE9part", "start"},
    TileName{'<', "fl\xE8" "che gauche", "arrow left"},
    TileName{'^', "fl\xE8" "che haut", "arrow up"},
    TileName{'>', "fl\xE8" "che droite", "arrow right"},
    TileName{'v', "fl\xE8" "che bas", "arrow down"},
    TileName{'x', "sol infini", "endless floor"},
    TileName{'d', "sens unique : par le haut", "one-way: from the top"},
    TileName{'b', "sens unique : par la droite", "one-way: from the right"},
    TileName{'e', "sens unique : haut, droite", "one-way: top, right"},
    TileName{'f', "sens unique : bas, droite", "one-way: bottom, right"},
    TileName{'h', "sens unique : gauche, droite", "one-way: left, right"},
    TileName{'j', "sens unique : haut, bas, gauche", "one-way: top, bottom, left"},
    TileName{'k', "sens unique : haut, gauche, droite", "one-way: top, left, right"},
    TileName{'g', "barri\xE8re (ferm\xE9" "e au d\xE9part)", "timed gate (closed at the start)"},
    TileName{'D', "porte A", "door A"},
    TileName{'E', "porte A, autre pi\xE8" "ce", "door A, other piece"},
    TileName{'F', "porte A, autre pi\xE8" "ce", "door A, other piece"},
    TileName{'H', "porte B", "door B"},
    TileName{'I', "porte B, autre pi\xE8" "ce", "door B, other piece"},
    TileName{'O', "porte C", "door C"},
    TileName{'K', "cl\xE9 A", "key A"},
    TileName{'L', "cl\xE9 B", "key B"},
    TileName{'M', "cl\xE9 C", "key C"},
    TileName{'p', "sol \xE0 2 passages", "2-visit floor"},
    TileName{'q', "sol \xE0 3 passages", "3-visit floor"},
    TileName{'r', "sol \xE0 4 passages", "4-visit floor"},
    TileName{'i', "glace", "ice"},
    TileName{'T', "t\xE9l\xE9porteur", "teleporter"},
};

// The reader's sentences the editor can meet, by how they begin or what they hold, and
// their French as the editor words them, with what to do: the drawing's own faults (its
// name and budget are typed in checked). Any other, the faults of the file's lines a save
// keeps as they stood among them, takes the reader's own French.
struct ProblemWording {
    const char* part;
    bool atStart;
    const char* french;
};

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

std::string cellText(int cell) {
    return " (" + std::to_string(columnOf(cell)) + "," + std::to_string(rowOf(cell)) + ")";
}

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

std::string paletteName(Language language, int32_t code) {
    const auto character = characterOfCode(code);
    for (const TileName& name : kTileNames)
        if (character && name.character == *character) return english(language) ? name.english : name.french;
    return {};
}

std::string problemSentence(Language language, const LevelFault& fault) {
    const std::string where = fault.cell >= 0 ? cellText(fault.cell) : "";
    if (english(language)) return textForFont(fault.sentence) + where;
    const std::string_view sentence = fault.sentence;
    for (const ProblemWording& wording : kProblemWordings) {
        const bool found = wording.atStart ? sentence.starts_with(wording.part)
                                           : sentence.find(wording.part) != std::string_view::npos;
        if (found) return wording.french + where;
    }
    return textForFont(fault.french) + where;
}

std::string checkLine(Language language, const std::optional<solver::LevelCheck>& check, bool running) {
    const bool en = english(language);
    if (!check || (running && check->answer == solver::CheckAnswer::Unknown && !check->stopped))
        return en ? "Checking..." : "V\xE9rification...";
    switch (check->answer) {
    case solver::CheckAnswer::Winnable:
        return (en ? "Winnable, par " : "Gagnable, par ") + std::to_string(check->par);
    case solver::CheckAnswer::Unwinnable:
        return en ? "Cannot be won" : "Impossible \xE0 gagner";
    case solver::CheckAnswer::Unknown:
        break;
    }
    const std::string boards = std::to_string(check->boardsSearched);
    return en ? "Unknown after " + boards + " boards" : "Inconnu apr\xE8s " + boards + " plateaux";
}

std::string checkMarksLine(Language language, const solver::LevelCheck& check) {
    const std::string unneeded = std::to_string(check.unneededCells.size());
    const std::string unvisited = std::to_string(check.unvisitedCells.size());
    return english(language) ? unneeded + " unneeded, " + unvisited + " never visited (Tab)"
                             : unneeded + " inutiles, " + unvisited + " jamais visit\xE9" "es (Tab)";
}

std::string saveLine(Language language, const LevelSave& save, const std::string& fileName) {
    const bool en = english(language);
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

std::string unreadLine(Language language, const std::string& why) {
    return english(language) ? "Not saved: " + why + "; the file is left as it was (Escape: leave)"
                             : "Non enregistr\xE9 : " + why + " ; le fichier reste tel quel (Echap : quitter)";
}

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

std::string movesRefusal(Language language) {
    return english(language) ? "A move budget is a whole number from 1 to 127" : "Le nombre de coups va de 1 \xE0 127";
}

std::string budgetLine(Language language, int32_t moves) {
    if (moves < 0) return english(language) ? "no limit" : "sans limite";
    return std::to_string(moves) + (english(language) ? " moves" : " coups");
}

std::string cannotPlayLine(Language language, const std::string& problem) {
    return (english(language) ? "Cannot play yet: " : "Pas encore jouable : ") + problem;
}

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

std::string editorHelpTitle(Language language) {
    return english(language) ? "Level editor" : "\xC9" "diteur de niveaux";
}

std::vector<std::string> editorHelpKeys(Language language) {
    if (english(language))
        return {"Arrows: move the cursor      A legend character: paint that tile, go right",
                "Space: paint the selected tile      Backspace: go left and rub out",
                "Mouse: left paints, right rubs out, a click on the palette selects",
                "Ctrl+Z / Ctrl+Y: undo / redo      Ctrl+S: save      F5: play it",
                "F2: name      F3: English name      F4: move budget",
                "F6 on a teleporter, then on another: pair them (again: unpair)",
                "Tab: mark tiles no win needs and cells no win visits      Escape: leave"};
    return {"Fl\xE8" "ches : d\xE9placer le curseur      Un caract\xE8re de la l\xE9gende : poser sa case",
            "Espace : poser la case choisie      Retour arri\xE8re : effacer \xE0 gauche",
            "Souris : gauche pose, droite efface, un clic sur la palette choisit",
            "Ctrl+Z / Ctrl+Y : annuler / refaire      Ctrl+S : enregistrer      F5 : jouer",
            "F2 : nom      F3 : nom anglais      F4 : nombre de coups",
            "F6 sur un t\xE9l\xE9porteur, puis sur un autre : les appairer (encore : s\xE9parer)",
            "Tab : marquer les cases inutiles et jamais visit\xE9" "es      Echap : quitter"};
}

} // namespace velmora
