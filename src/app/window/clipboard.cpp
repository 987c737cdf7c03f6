/*
 * Carries UTF-8 text to and from the desktop clipboard by way of sf::String.
 */
#include "app/window/clipboard.h"

#include <SFML/Window/Clipboard.hpp>

#include <algorithm>

namespace velmora {

void putOnClipboard(const std::string& text) { sf::Clipboard::setString(sf::String::fromUtf8(text.begin(), text.end())); }

std::string clipboardText(std::size_t limit) {
    const sf::String text = sf::Clipboard::getString();
    const auto utf8 = text.toUtf8();
    // The limit counts bytes: 4 keeps the first four, and shorter text stays whole.
    return std::string(utf8.begin(), utf8.begin() + static_cast<std::ptrdiff_t>(std::min(limit, utf8.size())));
}

} // namespace velmora
