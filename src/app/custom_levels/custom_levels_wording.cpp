/*
 * Builds the strings the level list draws, from plain values handed in on each call. In the pairs
 * given to wordIn, French comes first and English second. Nothing is kept between calls, so a
 * change of language or a new answer shows as soon as the caller asks again. Literals are already
 * Windows-1252 bytes, while sentences from the readers and the system pass through textForFont
 * before they are joined to them. Names and paths that come as plain strings are joined unchanged,
 * so they must arrive in the font's bytes.
 */
#include "app/custom_levels/custom_levels_wording.h"

#include "app/wording.h"

namespace velmora {

std::string customLevelsTitle(Language language) { return wordIn(language, {"Vos niveaux", "Your levels"}); }

std::array<std::string, 3> customLevelsHeadings(Language language) {
    return {wordIn(language, {"Niveau", "Level"}), wordIn(language, {"Record", "Record"}), wordIn(language, {"Par", "Par"})};
}

std::string customLevelsFoot(Language language, bool listEmpty) {
    if (listEmpty)
        return wordIn(language, {"N : nouveau niveau   Ctrl+V : coller un code   Echap : menu",
                                 "N: new level   Ctrl+V: paste a code   Escape: menu"});
    // The literal is cut after \xE9 because a hex escape takes in every hex digit that follows:
    // with the "e" attached it would be read as 0xE9E, too large for a char.
    return wordIn(language, {"Entr\xE9" "e : jouer   E : modifier   N : nouveau   C : copier   Ctrl+V : coller   Echap : menu",
                         "Return: play   E: edit   N: new   C: copy   Ctrl+V: paste   Escape: menu"});
}

std::string packLine(Language language, const std::string& name, std::size_t levelCount) {
    const std::string count = std::to_string(levelCount);
    // Only a count of exactly 1 takes the singular: 1 ends in "(1 level)", 3 in "(3 levels)".
    return name + "  (" + count +
           (levelCount == 1 ? wordIn(language, {" niveau)", " level)"}) : wordIn(language, {" niveaux)", " levels)"}));
}

std::string parText(Language language, const std::optional<ParAnswer>& answer) {
    // No answer yet is not the same as Unproven, which is a search that ended without settling the
    // level. The number is shown for Proven alone, since searchPar leaves moves at 0 for the other
    // kinds.
    if (!answer) return "...";
    switch (answer->kind) {
    case ParAnswer::Kind::Proven: return std::to_string(answer->moves);
    case ParAnswer::Kind::Unwinnable: return wordIn(language, {"sans issue", "no win"});
    case ParAnswer::Kind::Unproven: break;
    }
    return wordIn(language, {"non prouv\xE9", "unproven"});
}

std::string problemDetail(Language language, const FileProblem& problem) {
    const std::string sentence = textForFont(problem.in(language));
    if (problem.line == 0) return sentence;
    const std::string line = std::to_string(problem.line);
    const std::string column = std::to_string(problem.column);
    return wordIn(language, {"Ligne ", "Line "}) + line + wordIn(language, {", colonne ", ", column "}) + column +
           wordIn(language, {" : ", ": "}) + sentence;
}

std::string codeNoteLine(Language language, const CodeNote& note, const std::optional<ParAnswer>& proof) {
    using Kind = CodeNote::Kind;
    // Sentences with a name inside are chosen whole by this flag, so each language keeps its own
    // word order around the name; fixed ones go through wordIn.
    const bool en = language == Language::English;
    switch (note.kind) {
    case Kind::Copied:
        return en ? "The code of " + note.name + " is on the clipboard"
                  : "Le code de " + note.name + " est dans le presse-papiers";
    case Kind::PackHasNone:
        return wordIn(language, {"Un pack n'a pas de code : choisissez l'un de ses niveaux",
                                 "A pack has no code: choose one of its levels"});
    case Kind::FileHasNone:
        return en ? note.name + " cannot be played: it has no code"
                  : note.name + " n'est pas jouable : il n'a pas de code";
    case Kind::Refused:
        return wordIn(language, {"Non coll\xE9 : ", "Not pasted: "}) + textForFont(note.why.in(language));
    // A save error of 0 means the system gave no code to explain the failure, so the note says the
    // file was written in part instead of asking systemError for a message.
    case Kind::NotSaved: {
        const std::string why = note.save.error != 0 ? textForFont(systemError(note.save.error).in(language))
                                                     : wordIn(language, {"\xE9" "criture incompl\xE8te", "written in part"});
        return (en ? "Not pasted: " + note.name + " could not be written: "
                   : "Non coll\xE9 : " + note.name + " n'a pu \xEAtre \xE9" "crit : ") + why;
    }
    // The one kind that leaves the switch: each other case has returned its whole sentence, so the
    // proof below is read for a saved level only.
    case Kind::Saved: break;
    }
    std::string proven = wordIn(language, {"preuve en cours...", "proving..."});
    if (proof) {
        switch (proof->kind) {
        case ParAnswer::Kind::Proven:
            proven = wordIn(language, {"gagnable, par ", "winnable, par "}) + std::to_string(proof->moves);
            break;
        case ParAnswer::Kind::Unwinnable: proven = wordIn(language, {"impossible \xE0 gagner", "cannot be won"}); break;
        // The 2 s is plain text and does not follow kParTimeBudget: a change of that budget needs
        // both wordings changed here.
        case ParAnswer::Kind::Unproven: proven = wordIn(language, {"non prouv\xE9 en 2 s", "not proven within 2 s"}); break;
        }
    }
    return (en ? "Pasted as " + note.name + ": " : "Coll\xE9 sous " + note.name + " : ") + proven;
}

std::vector<std::string> emptyFolderLines(Language language, bool folderExists, const std::string& where) {
    // The page has four lines either way; only the first depends on whether the folder exists. The
    // path has a line to itself.
    return {
        folderExists ? wordIn(language, {"Aucun niveau pour l'instant", "No levels yet"})
                     : wordIn(language, {"Pas encore de dossier de niveaux", "No level folder yet"}),
        wordIn(language, {"D\xE9posez des fichiers .lvl, ou des dossiers de fichiers .lvl, dans",
                      "Put .lvl files, or folders of .lvl files, in"}),
        where,
        wordIn(language, {"ou appuyez sur N pour dessiner un niveau.", "or press N to draw a level."}),
    };
}

std::vector<std::string> listingLines(Language language, const std::string& where) {
    return {wordIn(language, {"Lecture du dossier...", "Reading the folder..."}), where};
}

std::string readingDetail(Language language, std::size_t read, std::size_t listed) {
    return wordIn(language, {"Lecture des niveaux... ", "Reading the levels... "}) + std::to_string(read) +
           wordIn(language, {" sur ", " of "}) + std::to_string(listed);
}

} // namespace velmora
