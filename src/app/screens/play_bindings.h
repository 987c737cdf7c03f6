#pragma once
// What the player can do in play, and the inputs that do it. Every action but leaving the
// level may be bound anew by the player (app/options/controls.h); until then its inputs
// are the game's own below: the arrows and the layout's letters move, R restarts, K skips,
// M mutes, and the aids (Backspace, U, Y, H, V, B) and the legend (F1) sit on keys the game
// leaves unused. Escape leaves the level, as the pad's B and Start do, whatever the player
// binds.
#include "app/input/key_bindings.h"

#include <array>

namespace velmora {

enum class PlayAction {
    LeaveLevel,
    RestartLevel,
    SkipLevel,
    MoveUp,
    MoveDown,
    MoveLeft,
    MoveRight,
    ToggleMute,
    Undo,
    Redo,  // what undo took back
    Hint,
    ShowLegend,
    WalkToPointer,  // a left click: the block walks to the cell under the pointer
    ShowSolution,  // the level restarts and plays its solution
    BackToWinnable,  // on a lost level: back to the last board it could be won from
};

// The game's own inputs of the actions the player may bind anew. An action's keys keep
// this order (the options screen lists them so): both layouts' first, then the layout's.
inline constexpr std::array kPlayOwnBindings{
    bothLayouts(sf::Keyboard::Up, PlayAction::MoveUp),
    azertyOnly(sf::Keyboard::Z, PlayAction::MoveUp),
    qwertyOnly(sf::Keyboard::W, PlayAction::MoveUp),
    onPad(PadButton::Up, PlayAction::MoveUp),
    bothLayouts(sf::Keyboard::Down, PlayAction::MoveDown),
    bothLayouts(sf::Keyboard::S, PlayAction::MoveDown),
    onPad(PadButton::Down, PlayAction::MoveDown),
    bothLayouts(sf::Keyboard::Left, PlayAction::MoveLeft),
    azertyOnly(sf::Keyboard::Q, PlayAction::MoveLeft),
    qwertyOnly(sf::Keyboard::A, PlayAction::MoveLeft),
    onPad(PadButton::Left, PlayAction::MoveLeft),
    bothLayouts(sf::Keyboard::Right, PlayAction::MoveRight),
    bothLayouts(sf::Keyboard::D, PlayAction::MoveRight),
    onPad(PadButton::Right, PlayAction::MoveRight),
    bothLayouts(sf::Keyboard::R, PlayAction::RestartLevel),
    onPad(PadButton::Back, PlayAction::RestartLevel),
    bothLayouts(sf::Keyboard::K, PlayAction::SkipLevel),
    bothLayouts(sf::Keyboard::M, PlayAction::ToggleMute),
    bothLayouts(sf::Keyboard::Backspace, PlayAction::Undo),
    bothLayouts(sf::Keyboard::U, PlayAction::Undo),
    onPad(PadButton::X, PlayAction::Undo),
    bothLayouts(sf::Keyboard::Y, PlayAction::Redo),
    bothLayouts(sf::Keyboard::H, PlayAction::Hint),
    onPad(PadButton::Y, PlayAction::Hint),
    bothLayouts(sf::Keyboard::F1, PlayAction::ShowLegend),
    bothLayouts(sf::Keyboard::V, PlayAction::ShowSolution),
    bothLayouts(sf::Keyboard::B, PlayAction::BackToWinnable),
};

// The inputs play keeps, whatever the player binds.
inline constexpr std::array kPlayFixedBindings{
    bothLayouts(sf::Keyboard::Escape, PlayAction::LeaveLevel),
    onPad(PadButton::B, PlayAction::LeaveLevel),
    onPad(PadButton::Start, PlayAction::LeaveLevel),
};

} // namespace velmora
