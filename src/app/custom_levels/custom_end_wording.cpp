/*
 * Builds the lines shown when a pack from files ends, each picked by language and returned as
 * Windows-1252 bytes. Numbers are joined in here, while the par goes through parText, as in the
 * rows of the custom-levels list, so an unproven par reads the same in both.
 */
#include "app/custom_levels/custom_end_wording.h"

#include "app/custom_levels/custom_levels_wording.h"
#include "app/wording.h"

namespace velmora {

std::string packEndTitle(Language language, int levelCount) {
    // A single level is not called a pack; the count appears from 2 levels up.
    if (levelCount <= 1) return wordIn(language, {"Niveau termin\xE9", "Level finished"});
    const std::string count = std::to_string(levelCount);
    return language == Language::English ? "Pack finished: " + count + " levels"
                                         : "Paquet termin\xE9 : " + count + " niveaux";
}

std::string packEndLevelLine(Language language, const std::string& name, int32_t moves,
                             const std::optional<ParAnswer>& par, int32_t record) {
    const std::string count = std::to_string(moves);
    const std::string best = std::to_string(record);
    const std::string parShown = parText(language, par);
    // Only exactly 1 is singular, in both languages: 0 gives "0 moves" and "0 coups".
    const bool one = moves == 1;
    return language == Language::English
               ? name + ": " + count + (one ? " move" : " moves") + ", par " + parShown + ", record " + best
               : name + " : " + count + (one ? " coup" : " coups") + ", par " + parShown + ", record " + best;
}

std::string packEndNewRecord(Language language) { return wordIn(language, {"nouveau record", "new record"}); }

std::string packEndNoWin(Language language) {
    return wordIn(language, {"Dernier niveau pass\xE9 sans \xEAtre gagn\xE9", "The last level was skipped, not won"});
}

std::string packEndKeys(Language language, bool backToList) {
    // The literal is split after \xE9 because a hex escape takes in every hex digit that follows,
    // and the next letter, e, is one.
    if (backToList)
        return wordIn(language, {"Entr\xE9" "e : la liste     Echap : le menu", "Return: the list     Escape: the menu"});
    return wordIn(language, {"Entr\xE9" "e : quitter     Echap : le menu", "Return: quit     Escape: the menu"});
}

} // namespace velmora
