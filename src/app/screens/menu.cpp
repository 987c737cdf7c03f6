#include "app/screens/menu.h"

#include "app/wording.h"
#include "app/window/resolution.h"

#include "core/game_state.h"
#include "levels/builtin/catalogue.h"
#include "player/level_flow.h"
#include "player/progress.h"
#include "player/settings.h"

namespace velmora {
namespace {

constexpr Wording kContinueText{"Continuer", "Resume"};
constexpr Wording kNewGameText{"Nouvelle partie", "New Game"};
constexpr Wording kNormalColoursText{"Couleurs : Normale", "Colours : Defaults"};
// The English alternative colours read without the final s at start-up and after a
// language switch, and with it after the colours entry itself.
constexpr Wording kAlternativeColoursText{"Couleurs : Alternatives", "Colours : Alternative"};
constexpr Wording kAlternativeColoursChosenText{"Couleurs : Alternatives",
                                                "Colours : Alternatives"};
constexpr Wording kAzertyText{"Clavier : AZERTY", "Keyboard : AZERTY"};
constexpr Wording kQwertyText{"Clavier : QWERTY", "Keyboard : QWERTY"};
constexpr Wording kLanguageText{"Langue : Fran\xE7" "ais", "Language : English"};
constexpr Wording kQuitText{"Quitter", "Quit"};

// The process starts on New game, the bar at its place.
constexpr int32_t kStartEntry = static_cast<int32_t>(MenuEntry::NewGame);

constexpr MenuBarPosition barPlaceOf(int32_t entry) {
    return {kMenuBarX, kMenuBarTop + kMenuEntryStep * static_cast<float>(entry)};
}

// Leaving a level puts the bar one unit above its place for Continue until it next moves.
constexpr float kBarTopAfterLeaving = kMenuBarTop - 1.0F;

std::string inLanguage(const Wording& wording) { return wordIn(settings.language, wording); }

bool hasProgress() { return progress.load() != -1; }

void setEntry(MenuEntry entry, const Wording& wording) {
    menuEntries[static_cast<std::size_t>(entry)] = inLanguage(wording);
}

void setColoursEntry(const Wording& alternativeWording) {
    setEntry(MenuEntry::Colours,
             settings.alternativeColours ? alternativeWording : kNormalColoursText);
}

void setKeyboardEntry() {
    setEntry(MenuEntry::Keyboard,
             settings.keyboardLayout == KeyboardLayout::Qwerty ? kQwertyText : kAzertyText);
}

// Every entry but the resolution, which reads the same in both languages.
void setEntriesForLanguage() {
    setEntry(MenuEntry::Continue, kContinueText);
    setEntry(MenuEntry::NewGame, kNewGameText);
    setColoursEntry(kAlternativeColoursText);
    setKeyboardEntry();
    setEntry(MenuEntry::Language, kLanguageText);
    setEntry(MenuEntry::Quit, kQuitText);
}

void placeCursor(int32_t entry) {
    menuCursor = entry;
    menuBarPosition = barPlaceOf(entry);
}

void switchLanguage() {
    settings.language =
        settings.language == Language::French ? Language::English : Language::French;
    setEntriesForLanguage();
    // A pack level left with Escape is what Continue takes up: its name, not a built-in one.
    const int32_t left = lastLeftLevel.load();
    if (isCustomLevel(left) && loadedLevel.load() == left) {
        showLevelName(left);
        return;
    }
    const int32_t reached = progress.load();
    if (reached >= 0 && reached < kLevelCount) showLevelName(reached);
}

} // namespace

int32_t menuCursor = kStartEntry;
MenuBarPosition menuBarPosition = barPlaceOf(kStartEntry);

void resetMenu() {
    placeCursor(kStartEntry);
    menuEntries = {};
}

void applySettingsToMenu() {
    setEntriesForLanguage();
    placeCursor(static_cast<int32_t>(hasProgress() ? MenuEntry::Continue : MenuEntry::NewGame));
}

std::optional<int32_t> menuEntryAt(sf::Vector2f at) {
    if (at.x < kMenuBarX || at.x >= kMenuBarX + kMenuBarWidth || at.y < kMenuBarTop)
        return std::nullopt;
    const auto entry = static_cast<int32_t>((at.y - kMenuBarTop) / kMenuEntryStep);
    const int32_t first = hasProgress() ? 0 : 1;
    if (entry < first || entry >= kMenuEntryCount) return std::nullopt;
    return entry;
}

MenuOutcome pointMenuCursorAt(int32_t entry) {
    if (entry == menuCursor) return MenuOutcome::Nothing;
    placeCursor(entry);
    return MenuOutcome::PlaySelectSound;
}

// Without progress Continue is hidden, so the cursor runs over entries 1 to 6 only.
MenuOutcome moveMenuCursorDown() {
    const int32_t next = menuCursor + 1;
    placeCursor(next < kMenuEntryCount ? next : (hasProgress() ? 0 : 1));
    return MenuOutcome::PlaySelectSound;
}

MenuOutcome moveMenuCursorUp() {
    const int32_t next = menuCursor - 1;
    const int32_t first = hasProgress() ? 0 : 1;
    placeCursor(next < first ? kMenuEntryCount - 1 : next);
    return MenuOutcome::PlaySelectSound;
}

MenuOutcome activateMenuEntry(WindowSize& window) {
    switch (static_cast<MenuEntry>(menuCursor)) {
    case MenuEntry::Continue:
        continueGame();
        break;
    case MenuEntry::NewGame:
        startNewGame();
        break;
    case MenuEntry::Colours:
        settings.alternativeColours = !settings.alternativeColours;
        setColoursEntry(kAlternativeColoursChosenText);
        break;
    case MenuEntry::Keyboard:
        settings.keyboardLayout = settings.keyboardLayout == KeyboardLayout::Azerty
                                      ? KeyboardLayout::Qwerty
                                      : KeyboardLayout::Azerty;
        setKeyboardEntry();
        break;
    case MenuEntry::Language:
        switchLanguage();
        break;
    case MenuEntry::Resolution:
        nextResolution(window);
        break;
    case MenuEntry::Quit:
        return MenuOutcome::Quit;
    }
    return MenuOutcome::Nothing;
}

bool leaveLevelToMenu() {
    if (!leaveLevel()) return false;
    // A level from a file leaves a player without progress where they were: Continue is
    // not shown then, and the bar must not rest on it.
    if (!hasProgress()) {
        placeCursor(kStartEntry);
        return true;
    }
    placeCursor(static_cast<int32_t>(MenuEntry::Continue));
    menuBarPosition.y = kBarTopAfterLeaving;
    return true;
}

} // namespace velmora
