#include "app/how_to_play.h"

#include "core/regular_file.h"
#include "levels/save_file.h"

namespace velmora {
namespace {

constexpr const char* kSeenLine = "velmora-how-to-play 1\n";

bool seen = false;
bool shown = false;

bool english(Language language) { return language == Language::English; }

// The letters beside the arrows, as the layout places them: up, left, down, right.
const char* moveLetters(KeyboardLayout layout) {
    return layout == KeyboardLayout::Qwerty ? "W A S D" : "Z Q S D";
}

} // namespace

void readHowToPlaySeen(const std::filesystem::path& path) {
    // Whatever stands there as a readable file counts: the file only has to exist.
    seen = fileProblem(path).empty();
}

void updateHowToPlay(bool inPlay, const std::filesystem::path& path) {
    if (seen || !inPlay) return;
    seen = true;
    shown = true;
    // Failing to write only shows the overlay once more at the next start.
    replaceFileDurably(path, kSeenLine);
}

bool howToPlayShown() { return shown; }
void showHowToPlay() { shown = true; }
void hideHowToPlay() { shown = false; }

MessageContents howToPlayContents(Language language, KeyboardLayout layout) {
    const bool en = english(language);
    const std::string letters = moveLetters(layout);
    return {{
        {en ? "How to play" : "Comment jouer", 36},
        {en ? "Goal: visit every floor; a floor left behind turns to wall."
            : "But : passer sur chaque sol ; un sol quitt\xE9 devient un mur.", 22, true},
        {(en ? "Move: the arrows or " : "D\xE9placer le bloc : les fl\xE8" "ches ou ") + letters, 22},
        {en ? "Undo: Backspace or U      Hint: H" : "Annuler : Retour arri\xE8re ou U      Indice : H", 22},
        {en ? "Legend of the tiles: F1      Restart: R" : "L\xE9gende des cases : F1      Recommencer : R", 22},
        {en ? "Menu: Escape      Sound on / off: M" : "Menu : Echap      Son : M", 22},
        {en ? "Press any key to play" : "Une touche pour jouer", 22, true},
    }};
}

void resetHowToPlay() {
    seen = false;
    shown = false;
}

} // namespace velmora
