#pragma once
// UTF-8 as level files hold it: decoded strictly (no overlong forms, no surrogates), so a
// fault can name the column a text editor shows, and shown back safely in one line.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct DecodedLine {
    std::u32string text;                  // the first characters, at most the number asked for
    std::size_t length = 0;               // every character of the line, or those before a fault
    std::optional<std::size_t> faultAt;   // 0-based character column of a malformed sequence
};

// Decodes a line, keeping at most `keep` characters so a huge line costs no huge memory, but
// counting and checking all of them.
DecodedLine decodeUtf8(std::string_view bytes, std::size_t keep);

std::string encodeUtf8(std::u32string_view text);

// The text quoted for a message: control characters as U+XXXX, long texts cut short, so a
// hostile file cannot break the one-line form of a fault.
std::string quoted(std::u32string_view text);

} // namespace velmora
