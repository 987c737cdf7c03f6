/*
 * Picks the options screen's wording by language. Lines with no variable part come back as views
 * of string literals, so a caller may keep them for the whole run; those that quote a key, an
 * action or a file name are built as new strings. Nothing here holds state, so the order of calls
 * does not matter.
 */
#include "app/options/options_wording.h"

namespace velmora {
namespace {

// Any value other than English gives French, so French is also the fallback.
std::string_view say(Language language, const char* french, const char* english) {
    return language == Language::English ? english : french;
}

} // namespace

std::string_view optionsTitle(Language l) { return say(l, "Options du jeu", "Game options"); }
std::string_view extrasTab(Language l) { return say(l, "Suppl\xE9ments", "Extras"); }
std::string_view controlsTab(Language l) { return say(l, "Touches", "Controls"); }

// Any column other than 0 and 1 gets the pad heading.
std::string_view controlsHeading(Language l, int column) {
    switch (column) {
    case 0: return say(l, "Action", "Action");
    case 1: return say(l, "Touches", "Keys");
    default: return say(l, "Manette", "Pad");
    }
}

std::string_view extraState(Language l, bool on) { return on ? say(l, "oui", "on") : say(l, "non", "off"); }

// Words the change on offer, not the present state as extraState() does: with allOn true it reads
// "Switch all off".
std::string_view allExtrasLine(Language l, bool allOn) {
    return allOn ? say(l, "Tout d\xE9sactiver", "Switch all off") : say(l, "Tout activer", "Switch all on");
}

std::string_view defaultKeysLine(Language l) { return say(l, "Touches du jeu", "Default keys"); }

std::string_view optionsFoot(Language l, bool controlsPage) {
    // The literals are cut after \xE9 because a hex escape takes in every hex digit that follows:
    // joined up, the next e would be read as part of the escape.
    if (controlsPage)
        return say(l, "Entr\xE9" "e : nouvelle touche    Gauche / Droite : page    Echap : menu",
                   "Return: new key    Left / Right: page    Escape: menu");
    return say(l, "Entr\xE9" "e : changer    Gauche / Droite : page    Echap : menu",
               "Return: switch    Left / Right: page    Escape: menu");
}

std::string waitingForKey(Language l, std::string_view action) {
    if (l == Language::English)
        return "Press the key or pad button for \"" + std::string(action) + "\" (Escape: cancel)";
    return "Une touche ou un bouton pour \xAB " + std::string(action) + " \xBB (Echap : annuler)";
}

std::string keyTakenBy(Language l, std::string_view input, std::string_view action) {
    if (l == Language::English)
        return std::string(input) + " is already used for \"" + std::string(action) + "\"";
    return "\xAB " + std::string(input) + " \xBB sert d\xE9j\xE0 \xE0 \xAB " + std::string(action) + " \xBB";
}

std::string_view keyKeptByGame(Language l) {
    return say(l, "Cette touche reste celle du jeu", "That key stays the game's own");
}

std::string_view defaultKeysBack(Language l) {
    return say(l, "Les touches du jeu sont r\xE9tablies", "The game's own keys are back");
}

std::string fileLeftAsItWas(Language l, std::string_view file) {
    // Both wordings open with a space, since the file name goes straight in front.
    return std::string(file) + std::string(say(l, " ne peut \xEAtre lu : laiss\xE9 tel quel, rien n'est gard\xE9",
                                               " cannot be read: left as it is, nothing is kept"));
}

std::string_view noKey(Language l) { return say(l, "aucune", "none"); }

} // namespace velmora
