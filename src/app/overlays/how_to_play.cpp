#include "app/overlays/how_to_play.h"

#include "app/options/controls.h"
#include "app/options/extras.h"
#include "app/options/key_names.h"
#include "app/screens/acting_part.h"
#include "core/game_state.h"
#include "files/kept_file.h"
#include "player/level_flow.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

constexpr const char* kSeenLine = "velmora-how-to-play 1\n";

bool seen = false;
bool unreadable = false;  // something stands there that could not be read: never replaced
bool shown = false;
bool asked = false;  // from the legend: the player's own request, closed by a key of its own

bool english(Language language) { return language == Language::English; }

// The letters beside the arrows, as the layout places them: up, left, down, right.
const char* moveLetters(KeyboardLayout layout) {
    return layout == KeyboardLayout::Qwerty ? "W A S D" : "Z Q S D";
}

// The move keys bound anew by the player, up, left, down, right: the first key of each.
std::string boundMoveKeys(Language language, KeyboardLayout layout) {
    constexpr std::array<std::size_t, 4> kMoveRows{0, 2, 1, 3};
    std::string keys;
    for (const std::size_t row : kMoveRows) {
        const std::vector<sf::Keyboard::Key> bound = keysOf(currentControls(), row, layout);
        keys += (keys.empty() ? "" : " ") + (bound.empty() ? std::string("-") : keyLabel(bound.front(), language));
    }
    return keys;
}

} // namespace

void readHowToPlaySeen(const std::filesystem::path& path) {
    // Whatever stands there as a readable file counts: the file only has to exist.
    const FileHead head = readFileHead(path, 64);
    seen = head.state == FileState::Regular;
    unreadable = head.state == FileState::Unreadable;
}

void updateHowToPlay(bool inPlay, const std::filesystem::path& path) {
    if (seen || !inPlay) return;
    seen = true;
    shown = true;
    if (unreadable) return;
    // Failing to write only shows the overlay once more at the next start; another game
    // holding the folder's lock is no reason to wait for it over so small a file.
    const FolderLock lock(path, std::chrono::milliseconds::zero());
    putInPlace(lock, path, kSeenLine, false);
}

bool howToPlayShown() { return shown; }
void showHowToPlay() {
    shown = true;
    asked = true;
}
void hideHowToPlay() {
    shown = false;
    asked = false;
}

MessageContents howToPlayContents(Language language, KeyboardLayout layout) {
    const bool en = english(language);
    const std::string letters = moveLetters(layout);
    const bool ownKeys = currentControls() == Controls{};
    return {{
        {en ? "How to play" : "Comment jouer", 36},
        {en ? "Goal: visit every floor; a floor left behind turns to wall."
            : "But : passer sur chaque sol ; un sol quitt\xE9 devient un mur.", 22, true},
        {ownKeys ? (en ? "Move: the arrows or " : "D\xE9placer le bloc : les fl\xE8" "ches ou ") + letters
                 : (en ? "Move (up, left, down, right): " : "D\xE9placer (haut, gauche, bas, droite) : ") +
                       boundMoveKeys(language, layout),
         22},
        {en ? "Undo: Backspace or U      Hint: H" : "Annuler : Retour arri\xE8re ou U      Indice : H", 22},
        {en ? "Legend of the tiles: F1      Restart: R" : "L\xE9gende des cases : F1      Recommencer : R", 22},
        {en ? "Menu: Escape      Sound on / off: M" : "Menu : Echap      Son : M", 22},
        {en ? "Press any key to play" : "Une touche pour jouer", 22, true},
    }};
}

namespace {

// Over the board, clear of the level name, number and help line.
const sf::FloatRect kHowToPlayBox{130.f, 130.f, 700.f, 330.f};

enum class HowToPlayAction { Close };

class HowToPlayOverlay final : public ActingPart<HowToPlayAction> {
public:
    // Unasked only as an extra the player switched on.
    void follow(const FrameInfo& info) override {
        if (!extraOn(Extra::HowToPlay)) return;
        updateHowToPlay(info.screen == Screen::Play && !levelLoading.load());
    }

    bool shownOver(const ScreenPart& screen) const override {
        return shown && screen.shownWhen(Screen::Play);
    }

    // Asked for from the legend, any key closes it and goes no further. Shown by itself on
    // a first level, it takes no key: the press plays on, and closes it.
    std::optional<HowToPlayAction> actionFor(Input, KeyboardLayout) const override {
        if (!asked) return std::nullopt;
        return HowToPlayAction::Close;
    }
    void perform(HowToPlayAction, const KeyTargets&) override { hideHowToPlay(); }
    void pressGoesBy() override {
        if (!asked) hideHowToPlay();
    }

    void update(Scene& scene, const FrameInfo&, const ScreenPart&) override {
        const MessageContents now = howToPlayContents(settings.language, settings.keyboardLayout);
        if (contents == now) return;
        contents = now;
        panel.build(scene.gameFont, now, kHowToPlayBox);
    }

    void addLayers(SceneDrawables&, const FrameInfo&, LayerSink& sink) override { sink.add(panel); }

    void reset() override {
        contents.reset();
        resetHowToPlay();
    }

private:
    MessagePanel panel;
    std::optional<MessageContents> contents;
};

} // namespace

ScreenPart& howToPlayOverlay() {
    static HowToPlayOverlay overlay;
    return overlay;
}

void resetHowToPlay() {
    seen = false;
    unreadable = false;
    shown = false;
    asked = false;
}

} // namespace velmora
