#pragma once
// The desktop's clipboard, for level codes. It needs the game's window open: the window
// system serves what the game put there through that window's events, so it stays there
// while the game runs. Main thread only.
#include <cstddef>
#include <string>

namespace velmora {

void putOnClipboard(const std::string& text);

// The clipboard's text, as UTF-8; at most `limit` bytes of it (more is cut off, so a code
// that long is refused as too long).
std::string clipboardText(std::size_t limit);

} // namespace velmora
