#pragma once
// The carriers under a level code: bits packed most significant first into bytes, a
// checksum over them, and bytes as URL-safe characters (base64url without padding). Every
// reader here is total: a short or malformed input is an answer, never a read past the end.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::code_bits {

class BitWriter {
public:
    void put(uint32_t value, int bits);  // the low `bits` bits of value, highest first
    void putGamma(uint32_t value);       // value >= 1, Elias gamma: small numbers cost few bits
    // The bytes, the last one padded with zero bits.
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
    int used_ = 8;  // bits taken in the last byte
};

class BitReader {
public:
    explicit BitReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    // nullopt once the bytes run out.
    std::optional<uint32_t> get(int bits);
    // nullopt when the bytes run out or the number would need more than `mostBits` bits.
    std::optional<uint32_t> getGamma(int mostBits);
    // Whether only zero bits are left: the padding of the last byte, nothing more.
    bool onlyPaddingLeft() const;

private:
    const std::vector<uint8_t>& bytes_;
    std::size_t position_ = 0;  // in bits
};

// CRC-32 (the polynomial of zip and PNG): catches every change within 32 bits in a row,
// so any one character changed, since a character is six of them.
uint32_t crc32(const std::vector<uint8_t>& bytes);

// Base64url without padding.
std::string toUrlSafe(const std::vector<uint8_t>& bytes);
// The bytes of a base64url text; nullopt for a character outside the alphabet, a length no
// encoding gives, or padding bits that are not zero (so each byte string has one text).
std::optional<std::vector<uint8_t>> fromUrlSafe(std::string_view text);
bool isUrlSafe(char character);

} // namespace velmora::code_bits
