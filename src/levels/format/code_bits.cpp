/*
 * Packs numbers into bytes bit by bit, highest bit first, and turns bytes into text that can stand
 * in a URL and back. A checksum over the bytes is computed apart from both. The readers answer
 * with no value for input that is short, malformed or padded with anything but zeros, so they undo
 * just what the writers make.
 */
#include "levels/format/code_bits.h"

#include <array>

namespace velmora::code_bits {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The alphabet turned round: a character's byte gives its value, -1 for one outside it. The index
// goes through uint8_t, as a plain char may be negative.
constexpr std::array<int8_t, 256> kValueOf = [] {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return values;
}();

// Entry n is what eight single-bit steps make of n, so crc32 can take a whole byte at a time.
constexpr std::array<uint32_t, 256> kCrcTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

} // namespace

void BitWriter::put(uint32_t value, int bits) {
    for (int bit = bits - 1; bit >= 0; --bit) {
        if (used_ == 8) {
            // New bytes start at zero, so the bits left unused at the end are the zero padding
            // that onlyPaddingLeft expects.
            bytes_.push_back(0);
            used_ = 0;
        }
        if ((value >> bit) & 1u) bytes_.back() = static_cast<uint8_t>(bytes_.back() | (0x80u >> used_));
        ++used_;
    }
}

// Writes as many zeros as there are bits after the leading 1, then the value: 5 is 101, so 00101.
// The value must be at least 1, as a zero would leave no 1 bit to end the run.
void BitWriter::putGamma(uint32_t value) {
    int width = 0;
    while ((value >> (width + 1)) != 0) ++width;
    put(0, width);
    put(value, width + 1);
}

std::optional<uint32_t> BitReader::get(int bits) {
    // Checked before any bit is taken, so a failed get leaves the position where it was.
    if (position_ + static_cast<std::size_t>(bits) > bytes_.size() * 8) return std::nullopt;
    uint32_t value = 0;
    for (int i = 0; i < bits; ++i, ++position_)
        value = (value << 1) | ((bytes_[position_ / 8] >> (7 - position_ % 8)) & 1u);
    return value;
}

// For 00101 the two zeros give width 2, the 1 is the top bit and the last two bits add 1: 4 + 1 =
// 5. Values stay below 2 to the power mostBits.
std::optional<uint32_t> BitReader::getGamma(int mostBits) {
    int width = 0;
    for (;;) {
        const auto bit = get(1);
        if (!bit) return std::nullopt;
        if (*bit) break;
        if (++width >= mostBits) return std::nullopt;
    }
    const auto rest = get(width);
    if (!rest) return std::nullopt;
    return (1u << width) | *rest;
}

// Eight bits or more would be a whole byte that no writer needed.
bool BitReader::onlyPaddingLeft() const {
    if (bytes_.size() * 8 - position_ >= 8) return false;
    for (std::size_t at = position_; at < bytes_.size() * 8; ++at)
        if ((bytes_[at / 8] >> (7 - at % 8)) & 1u) return false;
    return true;
}

uint32_t crc32(const std::vector<uint8_t>& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const uint8_t byte : bytes) crc = kCrcTable[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

bool isUrlSafe(char character) { return kValueOf[static_cast<uint8_t>(character)] >= 0; }

std::string toUrlSafe(const std::vector<uint8_t>& bytes) {
    std::string text;
    uint32_t buffer = 0;
    int held = 0;
    for (const uint8_t byte : bytes) {
        buffer = (buffer << 8) | byte;
        held += 8;
        while (held >= 6) {
            held -= 6;
            text += kAlphabet[(buffer >> held) & 63u];
        }
    }
    // The last bits are filled up with zeros on the right: the byte 0xFF gives 63, then 11 and
    // four zeros, 48, so "_w". No = is added.
    if (held > 0) text += kAlphabet[(buffer << (6 - held)) & 63u];
    return text;
}

std::optional<std::vector<uint8_t>> fromUrlSafe(std::string_view text) {
    // Four characters carry three bytes; a lone character past a group carries none.
    if (text.size() % 4 == 1) return std::nullopt;
    std::vector<uint8_t> bytes;
    uint32_t buffer = 0;
    int held = 0;
    for (const char character : text) {
        const int value = kValueOf[static_cast<uint8_t>(character)];
        if (value < 0) return std::nullopt;
        buffer = ((buffer << 6) | static_cast<uint32_t>(value)) & 0xFFFFu;
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes.push_back(static_cast<uint8_t>(buffer >> held));
        }
    }
    // The filler bits must be zero, so that bytes have a single spelling: "_w" gives 0xFF, while
    // "_x" is refused.
    if ((buffer & ((1u << held) - 1u)) != 0) return std::nullopt;
    return bytes;
}

} // namespace velmora::code_bits
