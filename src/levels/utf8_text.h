#pragma once
// UTF-8 as level files hold it: decoded strictly (no overlong forms, no surrogates), so a
// fault can name the column a text editor shows, and shown back safely in one line.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Decodes `bytes` into `out`; on a malformed sequence returns the 0-based character column
// where it starts (out then holds the characters before it).
std::optional<std::size_t> decodeUtf8(std::string_view bytes, std::u32string& out);

std::string encodeUtf8(std::u32string_view text);

// The text quoted for a message: control characters as U+XXXX, long texts cut short, so a
// hostile file cannot break the one-line form of a fault.
std::string quoted(std::u32string_view text);

} // namespace velmora
