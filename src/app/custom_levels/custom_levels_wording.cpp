#include "app/custom_levels/custom_levels_wording.h"

namespace velmora {
namespace {

struct Wording {
    const char* french;
    const char* english;
};

std::string in(Language language, const Wording& wording) {
    return language == Language::English ? wording.english : wording.french;
}

} // namespace

std::string customLevelsTitle(Language language) { return in(language, {"Vos niveaux", "Your levels"}); }

std::array<std::string, 3> customLevelsHeadings(Language language) {
    return {in(language, {"Niveau", "Level"}), in(language, {"Record", "Record"}), in(language, {"Par", "Par"})};
}

std::string customLevelsFoot(Language language, bool listEmpty) {
    if (listEmpty) return in(language, {"N : nouveau niveau   Echap : menu", "N: new level   Escape: menu"});
    return in(language, {"Entr\xE9" "e : jouer   E : modifier   N : nouveau   Echap : menu",
                         "Return: play   E: edit   N: new   Escape: menu"});
}

std::string packLine(Language language, const std::string& name, std::size_t levelCount) {
    const std::string count = std::to_string(levelCount);
    return name + "  (" + count +
           (levelCount == 1 ? in(language, {" niveau)", " level)"}) : in(language, {" niveaux)", " levels)"}));
}

std::string parText(Language language, const std::optional<ParAnswer>& answer) {
    if (!answer) return "...";
    switch (answer->kind) {
    case ParAnswer::Kind::Proven: return std::to_string(answer->moves);
    case ParAnswer::Kind::Unwinnable: return in(language, {"sans issue", "no win"});
    case ParAnswer::Kind::Unproven: break;
    }
    return in(language, {"non prouv\xE9", "unproven"});
}

std::string problemDetail(Language language, const FileProblem& problem) {
    const std::string sentence = textForFont(problem.in(language));
    if (problem.line == 0) return sentence;
    const std::string line = std::to_string(problem.line);
    const std::string column = std::to_string(problem.column);
    return in(language, {"Ligne ", "Line "}) + line + in(language, {", colonne ", ", column "}) + column +
           in(language, {" : ", ": "}) + sentence;
}

std::vector<std::string> emptyFolderLines(Language language, bool folderExists, const std::string& where) {
    return {
        folderExists ? in(language, {"Aucun niveau pour l'instant", "No levels yet"})
                     : in(language, {"Pas encore de dossier de niveaux", "No level folder yet"}),
        in(language, {"D\xE9posez des fichiers .lvl, ou des dossiers de fichiers .lvl, dans",
                      "Put .lvl files, or folders of .lvl files, in"}),
        where,
        in(language, {"ou appuyez sur N pour dessiner un niveau.", "or press N to draw a level."}),
    };
}

std::vector<std::string> listingLines(Language language, const std::string& where) {
    return {in(language, {"Lecture du dossier...", "Reading the folder..."}), where};
}

std::string readingDetail(Language language, std::size_t read, std::size_t listed) {
    return in(language, {"Lecture des niveaux... ", "Reading the levels... "}) + std::to_string(read) +
           in(language, {" sur ", " of "}) + std::to_string(listed);
}

} // namespace velmora
