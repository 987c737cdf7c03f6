#pragma once
// The names of the keys and pad buttons a player may bind in play: one word each in
// controls.sav, and how the options screen writes them. Main thread only.
#include "app/input/press.h"
#include "player/settings.h"

#include <SFML/Window/Keyboard.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The key's word in the file, and the key a word names; keys without a word cannot be bound.
std::optional<std::string_view> keyWord(sf::Keyboard::Key key);
std::optional<sf::Keyboard::Key> keyNamed(std::string_view word);
std::string_view padWord(PadButton button);
std::optional<PadButton> padNamed(std::string_view word);

// As the options screen shows them (Windows-1252).
std::string keyLabel(sf::Keyboard::Key key, Language language);
std::string padLabel(PadButton button, Language language);

} // namespace velmora
