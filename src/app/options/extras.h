#pragma once
// What the game can show or sound beyond its own screens, without being asked: each is an
// extra the player switches on in the options screen (F3 in the menu), and every one is
// off until then. Once on, an extra never takes a key: a press while its panel shows does
// what it does without it, and closes the panel. Main thread only.
#include <array>
#include <cstddef>
#include <string_view>

namespace velmora {

enum class Extra {
    HowToPlay,      // the panel on the first level a player enters
    MovesCounter,   // the moves counted in play
    NewTileNote,    // the note naming a kind of tile met for the first time
    DeadEndNotice,  // the line that says the level can no longer be won
    WinBanner,      // the banner of a won level, and its sound
    ActionSounds,   // steps, crumbles, boosts, slides, doors, teleports, undo, a lost level
    ClosingPanel,   // the panel after the last level
};

struct ExtraRow {
    Extra extra;
    std::string_view name;  // in extras.sav and the README
    const char* french;     // the options screen's line (Windows-1252)
    const char* english;
};

inline constexpr std::array kExtraRows{
    ExtraRow{Extra::HowToPlay, "how-to-play", "Comment jouer, au premier niveau", "How to play, on the first level"},
    ExtraRow{Extra::MovesCounter, "moves-counter", "Compteur de coups", "Moves counter"},
    ExtraRow{Extra::NewTileNote, "new-tile-note", "Note sur les nouvelles cases", "Note on new tiles"},
    ExtraRow{Extra::DeadEndNotice, "dead-end-notice", "Avis de niveau perdu", "Notice of a lost level"},
    ExtraRow{Extra::WinBanner, "win-banner", "Banni\xE8re et son de victoire", "Win banner and sound"},
    ExtraRow{Extra::ActionSounds, "action-sounds", "Sons des actions", "Action sounds"},
    ExtraRow{Extra::ClosingPanel, "closing-panel", "Panneau de fin de partie", "Closing panel"},
};
inline constexpr std::size_t kExtraCount = kExtraRows.size();

using ExtraStates = std::array<bool, kExtraCount>;

constexpr std::size_t extraIndex(Extra extra) { return static_cast<std::size_t>(extra); }

bool extraOn(Extra extra);
void setExtra(Extra extra, bool on);
const ExtraStates& extraStates();
void setExtraStates(const ExtraStates& states);

// Every extra off, as a new player has them (tests).
void resetExtras();

} // namespace velmora
