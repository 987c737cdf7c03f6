/*
 * Converts between UTF-8 bytes and code points, and quotes file text for messages. decodeUtf8
 * walks a line through decodeOne, which checks one sequence against kShapes; quoted goes the other
 * way through encodeUtf8.
 */
#include "levels/format/utf8_text.h"

#include <cstdio>

namespace velmora {
namespace {

// Counted in characters of the source text, so a control character spelled out as U+0009 still
// counts as one.
constexpr std::size_t kLongestQuote = 40;

struct SequenceShape {
    unsigned char lead;     // bits the lead byte must match under `mask`
    unsigned char mask;
    int length;
    char32_t smallest;      // anything below is an overlong form
};

// The patterns exclude one another, so at most one fits a lead byte. A stray continuation byte
// such as 0x80 fits none and is malformed.
constexpr SequenceShape kShapes[] = {
    {0xC0, 0xE0, 2, 0x80},
    {0xE0, 0xF0, 3, 0x800},
    {0xF0, 0xF8, 4, 0x10000},
};

// The character starting at bytes[at] and its length; nullopt when malformed.
std::optional<std::pair<char32_t, int>> decodeOne(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) return std::pair{char32_t{lead}, 1};
    for (const auto& shape : kShapes) {
        if ((lead & shape.mask) != shape.lead) continue;
        // Checked before the loop reads on, so a sequence cut off by the end of the text is
        // malformed.
        if (at + static_cast<std::size_t>(shape.length) > bytes.size()) return std::nullopt;
        // Keeps the lead's payload bits: for C3 A9, 0xC3 gives 3, and (3 << 6) | 0x29 is 0xE9.
        char32_t value = lead & static_cast<unsigned char>(~shape.mask);
        for (int k = 1; k < shape.length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            value = (value << 6) | (next & 0x3Fu);
        }
        // Refuses overlong forms (C0 AF would give 0x2F), surrogates, and values past the last
        // code point, which leads F5 to F7 would reach.
        if (value < shape.smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return std::nullopt;
        return std::pair{value, shape.length};
    }
    return std::nullopt;
}

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

} // namespace

// Stops at the first malformed sequence, where faultAt and length both equal the number of good
// characters before it. Characters beyond `keep` are still checked and counted, just not stored.
DecodedLine decodeUtf8(std::string_view bytes, std::size_t keep) {
    DecodedLine line;
    for (std::size_t at = 0; at < bytes.size(); ++line.length) {
        const auto one = decodeOne(bytes, at);
        if (!one) {
            line.faultAt = line.length;
            break;
        }
        if (line.text.size() < keep) line.text += one->first;
        at += static_cast<std::size_t>(one->second);
    }
    return line;
}

// Does not validate: surrogates or values past 0x10FFFF would be encoded as they are. U+20AC takes
// the third branch and gives E2 82 AC.
std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string quoted(std::u32string_view text) {
    std::string out = "'";
    for (std::size_t i = 0; i < text.size() && i < kLongestQuote; ++i) {
        if (isControl(text[i])) {
            // Room for "U+", up to eight hex digits and the terminator. Spelling controls out
            // keeps a newline from breaking the message.
            char code[12];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(text[i]));
            out += code;
        } else {
            out += encodeUtf8(text.substr(i, 1));
        }
    }
    if (text.size() > kLongestQuote) out += "...";
    return out + "'";
}

} // namespace velmora
