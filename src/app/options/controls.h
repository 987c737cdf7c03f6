#pragma once
// The keys and pad buttons of play, which the player may bind anew in the options screen.
// Each action of play has its layout's keys and its pad button until the player binds
// another: then that one key (or button) alone does it, and the keys it had before do
// nothing. Without a binding of the player's, the keys are exactly the game's own, on
// both layouts. Kept in controls.sav beside the save, one line a binding:
//
//   move-up key I
//   undo pad A
//
// Escape (and the pad's B and Start) leave the level and stay as they are, and so do the
// keys of every other screen. Play's actions and the game's own inputs for them:
// app/screens/play_bindings.h. Main thread only.
#include "app/input/press.h"
#include "app/screens/play_bindings.h"
#include "player/settings.h"

#include <SFML/Window/Keyboard.hpp>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct ControlRow {
    PlayAction action;
    std::string_view name;  // in controls.sav
    const char* french;     // the options screen's line (Windows-1252)
    const char* english;
};

inline constexpr std::array kControlRows{
    ControlRow{PlayAction::MoveUp, "move-up", "Monter", "Move up"},
    ControlRow{PlayAction::MoveDown, "move-down", "Descendre", "Move down"},
    ControlRow{PlayAction::MoveLeft, "move-left", "Aller \xE0 gauche", "Move left"},
    ControlRow{PlayAction::MoveRight, "move-right", "Aller \xE0 droite", "Move right"},
    ControlRow{PlayAction::RestartLevel, "restart", "Recommencer", "Restart"},
    ControlRow{PlayAction::SkipLevel, "skip", "Passer le niveau", "Skip the level"},
    ControlRow{PlayAction::ToggleMute, "mute", "Couper le son", "Sound on / off"},
    ControlRow{PlayAction::Undo, "undo", "Annuler", "Undo"},
    ControlRow{PlayAction::Redo, "redo", "Refaire", "Redo"},
    ControlRow{PlayAction::Hint, "hint", "Indice", "Hint"},
    ControlRow{PlayAction::ShowLegend, "legend", "L\xE9gende", "Legend"},
    ControlRow{PlayAction::ShowSolution, "solution", "Voir la solution", "Show the solution"},
    ControlRow{PlayAction::BackToWinnable, "back-to-winnable", "Avant le coup perdant", "Back before the losing move"},
};
inline constexpr std::size_t kControlCount = kControlRows.size();

// The player's own bindings: nothing where the action keeps the game's.
struct Controls {
    std::array<std::optional<sf::Keyboard::Key>, kControlCount> key{};
    std::array<std::optional<PadButton>, kControlCount> pad{};
    bool operator==(const Controls&) const = default;
};

// The keys that do an action in play now, and its pad button (none for some actions).
std::vector<sf::Keyboard::Key> keysOf(const Controls& controls, std::size_t row, KeyboardLayout layout);
std::optional<PadButton> padOf(const Controls& controls, std::size_t row);

// The action of play an input does with these controls; nothing for inputs they leave to
// play's fixed keys.
std::optional<PlayAction> controlledAction(const Controls& controls, Input input, KeyboardLayout layout);

// Why `input` cannot be bound to the action of `row`: it is kept by the game (Escape, F11,
// the pad's B and Start), it has no name, or another action of play has it (that action's
// row). Nothing when it can.
struct BindRefusal {
    std::optional<std::size_t> takenBy;  // else kept by the game
};
std::optional<BindRefusal> bindRefusal(const Controls& controls, std::size_t row, Input input,
                                       KeyboardLayout layout);
// Binds it (the caller asked bindRefusal first).
void bind(Controls& controls, std::size_t row, Input input);

// The controls in force.
const Controls& currentControls();
void setControls(const Controls& controls);

inline const std::filesystem::path kControlsPath = "./Ressources/controls.sav";
Controls parseControlsFile(std::string_view text);
std::vector<std::string> controlsLines(const Controls& controls);
void readControlsFile(const std::filesystem::path& path = kControlsPath);
bool writeControlsFile(const std::filesystem::path& path = kControlsPath);

// The game's own keys (tests).
void resetControls();

} // namespace velmora
