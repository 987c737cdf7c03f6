/*
 * Words the lost-level notices in English, or in French for any other language value.
 */
#include "app/aids/notice_text.h"

namespace velmora::aids {

std::string_view deadEndNotice(Language language) {
    // The French accent is a single Latin-1 byte, not UTF-8, so whatever draws the text must read
    // it that way.
    return language == Language::English
               ? "No way out: R to restart, Backspace to undo"
               : "Plus aucune issue : R pour recommencer, Retour arri\xE8re pour annuler";
}

std::string lostPressNotice(Language language, int press, Direction key, const std::string& backKey) {
    const bool english = language == Language::English;
    const char* keyName = nullptr;
    switch (key) {
    case Direction::Left: keyName = english ? "Left" : "Gauche"; break;
    case Direction::Right: keyName = english ? "Right" : "Droite"; break;
    case Direction::Up: keyName = english ? "Up" : "Haut"; break;
    case Direction::Down: keyName = english ? "Down" : "Bas"; break;
    }
    // Being a std::string, it lets + join the literals around it. Press 7 with Left and back key
    // "B" gives "Lost at move 7, Left: B goes back before it".
    const std::string number = std::to_string(press);
    return english ? "Lost at move " + number + ", " + keyName + ": " + backKey + " goes back before it"
                   : "Perdu au coup " + number + ", " + keyName + " : " + backKey + " revient avant lui";
}

} // namespace velmora::aids
