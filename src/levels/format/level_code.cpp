/*
 * Turns a level into one line of text and back. Going out, the fields are packed into bits, a
 * checksum is added, and the bytes are written as characters behind the version tag. Coming in,
 * the text passes tag, length, alphabet and checksum before a bit is unpacked, and a failing step
 * ends the reading with a sentence. What unpacks is then written as level-file text, read by the
 * level-file reader, and encoded once more for comparison with the input. The packing and
 * unpacking functions mirror one another field by field, so a change to one side needs the same
 * change on the other.
 */
#include "levels/format/level_code.h"

#include "core/tiles/tile_table.h"
#include "levels/format/code_bits.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {
namespace {

using code_bits::BitReader;
using code_bits::BitWriter;

// The payload, version 1, most significant bit first:
//   name, English name: gamma(length + 1), then each byte: 5 bits, its place in kNameLetters,
//                       or 31 and the 8 bits of the byte
//   move budget:        1 bit whether there is one, then 7 bits
//   teleporter pairs:   gamma(count + 1), then each pair as two cells of 10 bits
//   grid:               the smallest box holding every cell that is not background: first
//                       column and width - 1, first row and height - 1, 5 bits each; then
//                       each cell of the box row by row: 0 as the cell to its left, 10 as
//                       the cell above, 11 and its symbol (0 and 3 bits for the first eight
//                       of kSymbols, 1 and 5 bits for the rest); outside the box, background
//   zero bits to the end of the last byte.
// The checksum (CRC-32, four bytes, lowest first) follows the payload.
// Both tables are part of the version: codes already given out decode through them.
constexpr std::string_view kNameLetters = " abcdefghijklmnopqrstuvwxyz,.'!";
// The one 5-bit value that is no index into kNameLetters: the 31 letters take 0 to 30. The
// assertion below keeps the two in step.
constexpr uint32_t kNameEscape = 31;
constexpr std::string_view kSymbols = ".#ocixpS%q>gFHrT<D^hvKdfLkbEOIMej";
// The symbols at 0 to 7 cost 4 bits after the 11 prefix and the later ones 6, so a symbol's place
// in kSymbols decides both its bits and its price.
constexpr uint32_t kShortSymbols = 8;
static_assert(kNameLetters.size() == kNameEscape);

// Ten bits reach 1023, so kCellCount may not exceed 1024.
constexpr int kCellBits = 10;
constexpr int kBoxBits = 5;
constexpr std::size_t kChecksumBytes = 4;
// Longer than any line the level-file reader takes, so the reader names the fault.
constexpr uint32_t kLongestName = 1000;
// A cell may stand in one pair only, which the level-file reader checks, so half the board bounds
// the count.
constexpr uint32_t kMostPairs = kCellCount / 2;

// The French argument is in Windows-1252 bytes, hence the \x escapes in the literals; frenchText
// takes them from there.
Sentence words(const std::string& english, std::string_view french) { return {english, frenchText(french)}; }

Sentence damaged() {
    return words("the level code is damaged: a character is wrong, missing or one too many",
                 "le code de niveau est ab\xEEm\xE9 : un caract\xE8re est faux, manque ou est en trop");
}

// The French literal is split after \xE9 because a hex escape takes in all hex digits that follow,
// and the c of "crit" is one.
Sentence holdsNoLevel() {
    return words("the level code is damaged: it does not hold a level as the game writes one",
                 "le code de niveau est ab\xEEm\xE9 : il ne contient pas un niveau tel que le jeu l'\xE9" "crit");
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Returns a view into the caller's text, so it must not outlive that text. Blanks inside the text
// stay and are refused later as characters outside the alphabet.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The length of "vm" digits "-" at the start of `text`, 0 when there is none.
std::size_t tagLength(std::string_view text) {
    if (!text.starts_with("vm")) return 0;
    // At most ten digits are taken. "vm12-abc" gives 5, the dash included; "vm-" gives 0 for want
    // of a digit, and so does a tag with eleven digits, because the character after the tenth is
    // not a dash.
    std::size_t at = 2;
    while (at < text.size() && at < 12 && text[at] >= '0' && text[at] <= '9') ++at;
    return at > 2 && at < text.size() && text[at] == '-' ? at + 1 : 0;
}

// ---- packing

void putName(BitWriter& bits, const std::string& name) {
    // Gamma has no code for zero, so the length goes out one higher and an empty name is gamma(1).
    bits.putGamma(static_cast<uint32_t>(name.size()) + 1);
    for (const char byte : name) {
        const std::size_t letter = kNameLetters.find(byte);
        if (letter != std::string_view::npos) {
            bits.put(static_cast<uint32_t>(letter), 5);
        } else {
            bits.put(kNameEscape, 5);
            // Through uint8_t the value is 0 to 255 even where char is signed. Such a byte, a
            // capital for example, costs 13 bits instead of 5.
            bits.put(static_cast<uint8_t>(byte), 8);
        }
    }
}

// Throws both when the legend has no character for the code and when kSymbols lacks that
// character, so a grid that cannot be encoded gives no code at all.
uint32_t symbolOf(int32_t code) {
    const auto character = characterOfCode(code);
    const std::size_t symbol = character ? kSymbols.find(*character) : std::string_view::npos;
    if (symbol == std::string_view::npos)
        throw std::invalid_argument("no legend character for tile code " + std::to_string(code));
    return static_cast<uint32_t>(symbol);
}

// Left of the first column and above the first row count as background, which lets the first cells
// of a grid use the same left and above rules as the rest. Only the lower bounds are tested;
// callers stay inside the others.
int32_t codeAt(const CodeGrid& codes, int column, int row) {
    return column < 0 || row < 0 ? tile::Background : codes[static_cast<size_t>(cellAt(column, row))];
}

void putGrid(BitWriter& bits, const CodeGrid& codes) {
    int left = kColumns, right = 0, top = kRows, bottom = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (codes[static_cast<size_t>(cell)] == tile::Background) continue;
        left = std::min(left, columnOf(cell));
        right = std::max(right, columnOf(cell));
        top = std::min(top, rowOf(cell));
        bottom = std::max(bottom, rowOf(cell));
    }
    // With no cell found, left is still kColumns and right 0. Without this step the widths below
    // would be negative and wrap when cast.
    if (left > right) left = right = top = bottom = 0;  // all background: a box of one cell
    bits.put(static_cast<uint32_t>(left), kBoxBits);
    bits.put(static_cast<uint32_t>(right - left), kBoxBits);
    bits.put(static_cast<uint32_t>(top), kBoxBits);
    bits.put(static_cast<uint32_t>(bottom - top), kBoxBits);
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column) {
            const int32_t code = codeAt(codes, column, row);
            // Left is tried before above, which fixes one spelling where both match. For walls '#'
            // at the start of the box's first row, the first is 11 0001 (symbol 1) and the next
            // two are 0 and 0: eight bits for three cells.
            if (code == codeAt(codes, column - 1, row)) {
                bits.put(0, 1);
            } else if (code == codeAt(codes, column, row - 1)) {
                bits.put(0b10, 2);
            } else {
                bits.put(0b11, 2);
                const uint32_t symbol = symbolOf(code);
                if (symbol < kShortSymbols)
                    bits.put(symbol, 4);
                else
                    bits.put((1u << 5) | (symbol - kShortSymbols), 6);
            }
        }
}

std::vector<uint8_t> payloadOf(const LevelFile& level) {
    BitWriter bits;
    putName(bits, level.name);
    putName(bits, level.nameEn);
    // A negative budget means there is none and costs this one bit. A budget must fit in 7 bits,
    // so at most 127, since put keeps only the low bits.
    bits.put(level.moves >= 0 ? 1 : 0, 1);
    if (level.moves >= 0) bits.put(static_cast<uint32_t>(level.moves), 7);
    bits.putGamma(static_cast<uint32_t>(level.teleporters.size()) + 1);
    for (const TeleporterPair& pair : level.teleporters) {
        bits.put(static_cast<uint32_t>(pair.first), kCellBits);
        bits.put(static_cast<uint32_t>(pair.second), kCellBits);
    }
    putGrid(bits, level.codes);
    return bits.bytes();
}

// ---- unpacking: nullopt wherever the bits cannot be a level's

std::optional<std::string> getName(BitReader& bits) {
    const auto length = bits.getGamma(11);
    // Gamma yields at least 1, so the subtraction cannot wrap. Eleven bits reach 2047, and the
    // second test brings the limit down to kLongestName before any character is read.
    if (!length || *length - 1 > kLongestName) return std::nullopt;
    std::string name;
    for (uint32_t i = 1; i < *length; ++i) {
        const auto letter = bits.get(5);
        if (!letter) return std::nullopt;
        if (*letter != kNameEscape) {
            name += kNameLetters[*letter];
            continue;
        }
        const auto byte = bits.get(8);
        if (!byte) return std::nullopt;
        // An escaped byte that has a short form, such as 31 followed by 'a', is accepted here. The
        // comparison at the end of readLevelCode refuses it, because putName would have written
        // the short form.
        name += static_cast<char>(*byte);
    }
    return name;
}

std::optional<int32_t> getCell(BitReader& bits) {
    const auto cell = bits.get(kCellBits);
    // Ten bits can name cells past the board; refusing them here lets later code index the grid
    // with the result.
    if (!cell || *cell >= static_cast<uint32_t>(kCellCount)) return std::nullopt;
    return static_cast<int32_t>(*cell);
}

std::optional<int32_t> getSymbolCode(BitReader& bits) {
    const auto wide = bits.get(1);
    if (!wide) return std::nullopt;
    const auto index = bits.get(*wide ? 5 : 3);
    if (!index) return std::nullopt;
    const uint32_t symbol = *wide ? *index + kShortSymbols : *index;
    // A wide index runs from 8 to 39 while the table ends at 32, so 33 to 39 are refused before
    // the lookup.
    if (symbol >= kSymbols.size()) return std::nullopt;
    return codeOfCharacter(kSymbols[symbol]);
}

bool getGrid(BitReader& bits, CodeGrid& codes) {
    const auto left = bits.get(kBoxBits);
    const auto width = bits.get(kBoxBits);
    const auto top = bits.get(kBoxBits);
    const auto height = bits.get(kBoxBits);
    // The second and fourth fields are width - 1 and height - 1, so the sums are the last column
    // and row of the box. Hence >= here and the inclusive loops below.
    if (!left || !width || !top || !height || *left + *width >= static_cast<uint32_t>(kColumns) ||
        *top + *height >= static_cast<uint32_t>(kRows))
        return false;
    // Cells outside the box must already be background, since the left and above lookups at its
    // edges read them, as putGrid did when it chose the bits.
    codes.fill(tile::Background);
    for (auto row = static_cast<int>(*top); row <= static_cast<int>(*top + *height); ++row)
        for (auto column = static_cast<int>(*left); column <= static_cast<int>(*left + *width); ++column) {
            const auto same = bits.get(1);
            if (!same) return false;
            std::optional<int32_t> code;
            if (*same == 0) {
                code = codeAt(codes, column - 1, row);
            } else {
                const auto fresh = bits.get(1);
                if (!fresh) return false;
                code = *fresh ? getSymbolCode(bits) : codeAt(codes, column, row - 1);
            }
            if (!code) return false;
            // Stored at once because the next cell and the row below may copy it.
            codes[static_cast<size_t>(cellAt(column, row))] = *code;
        }
    return true;
}

std::optional<LevelFile> unpack(const std::vector<uint8_t>& payload) {
    BitReader bits(payload);
    LevelFile level;
    auto name = getName(bits);
    if (!name) return std::nullopt;
    level.name = std::move(*name);
    auto nameEn = getName(bits);
    if (!nameEn) return std::nullopt;
    level.nameEn = std::move(*nameEn);
    const auto hasMoves = bits.get(1);
    if (!hasMoves) return std::nullopt;
    if (*hasMoves) {
        const auto moves = bits.get(7);
        if (!moves) return std::nullopt;
        level.moves = static_cast<int32_t>(*moves);
    }
    const auto pairs = bits.getGamma(10);
    if (!pairs || *pairs - 1 > kMostPairs) return std::nullopt;
    // The count was written one higher, so starting at 1 reads exactly the pairs that were put.
    for (uint32_t i = 1; i < *pairs; ++i) {
        const auto first = getCell(bits);
        const auto second = getCell(bits);
        if (!first || !second) return std::nullopt;
        level.teleporters.push_back({*first, *second});
    }
    if (!getGrid(bits, level.codes) || !bits.onlyPaddingLeft()) return std::nullopt;
    return level;
}

} // namespace

bool looksLikeLevelCode(std::string_view text) { return tagLength(trimmed(text)) > 0; }

std::string sealedLevelCode(const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> bytes = payload;
    const uint32_t checksum = code_bits::crc32(payload);
    // Lowest byte first: a checksum of 0x12345678 is appended as 78 56 34 12. readLevelCode puts
    // it together in the same order.
    for (std::size_t i = 0; i < kChecksumBytes; ++i) bytes.push_back(static_cast<uint8_t>(checksum >> (8 * i)));
    return std::string(kLevelCodeTag) + code_bits::toUrlSafe(bytes);
}

std::string levelCode(const LevelFile& level) { return sealedLevelCode(payloadOf(level)); }

LevelCodeReading readLevelCode(std::string_view text) {
    const std::string_view code = trimmed(text);
    auto refuse = [](Sentence why) { return LevelCodeReading{std::nullopt, std::move(why)}; };
    const std::size_t tag = tagLength(code);
    if (tag == 0)
        return refuse(words("this is not a level code: a level code begins with " + std::string(kLevelCodeTag),
                            "ce n'est pas un code de niveau : un code de niveau commence par " +
                                std::string(kLevelCodeTag)));
    // Tested before length and alphabet, so that a code of another version is named as such and
    // not called damaged.
    if (code.substr(0, tag) != kLevelCodeTag)
        return refuse(words("this level code is of another version of the game (" + std::string(code.substr(0, tag)) +
                                "); this one reads " + std::string(kLevelCodeTag) + " codes",
                            "ce code de niveau est d'une autre version du jeu (" + std::string(code.substr(0, tag)) +
                                ") ; celle-ci lit les codes " + std::string(kLevelCodeTag)));
    if (code.size() > kLongestLevelCode)
        return refuse(words("the level code is too long: it has " + std::to_string(code.size()) +
                                " characters, a level code at most " + std::to_string(kLongestLevelCode),
                            "le code de niveau est trop long : il a " + std::to_string(code.size()) +
                                " caract\xE8res, un code de niveau au plus " + std::to_string(kLongestLevelCode)));
    const std::string_view body = code.substr(tag);
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (code_bits::isUrlSafe(body[i])) continue;
        const auto byte = static_cast<unsigned char>(body[i]);
        // Only printable ASCII is quoted. For a blank, a control character or a byte above 0x7E
        // the message gives just the place, counted from 1 with the tag included: the first
        // character after "vm1-" is 5.
        const std::string shown = byte > 0x20 && byte < 0x7F ? " ('" + std::string(1, body[i]) + "')" : "";
        const std::string place = std::to_string(tag + i + 1);
        return refuse(words("a level code holds only letters, digits, '-' and '_': its character " + place + shown +
                                " is none of them",
                            "un code de niveau ne contient que des lettres, des chiffres, '-' et '_' : son caract\xE8re " +
                                place + shown + " n'en est pas"));
    }
    const auto bytes = code_bits::fromUrlSafe(body);
    // At least one payload byte must remain, which also keeps the iterator arithmetic below within
    // the vector.
    if (!bytes || bytes->size() <= kChecksumBytes) return refuse(damaged());
    const std::vector<uint8_t> payload(bytes->begin(), bytes->end() - kChecksumBytes);
    uint32_t checksum = 0;
    for (std::size_t i = 0; i < kChecksumBytes; ++i)
        checksum |= static_cast<uint32_t>((*bytes)[payload.size() + i]) << (8 * i);
    // Compared before unpacking, so a mistyped character is reported as damage and holdsNoLevel is
    // left for bits whose checksum agrees.
    if (checksum != code_bits::crc32(payload)) return refuse(damaged());
    const std::optional<LevelFile> unpacked = unpack(payload);
    if (!unpacked) return refuse(holdsNoLevel());
    // The level as the reader takes it from the text the game would write: a name that
    // breaks a line, a missing start or an open edge is refused here as in a file.
    LevelReading reading = readLevelFile(writeLevelFile(*unpacked));
    if (!reading.faults.empty()) {
        // The reader sorts its faults by place, so this is the earliest one in the level's text.
        const LevelFault& fault = reading.faults.front();
        return refuse(words("the level in this code cannot be played: ", "le niveau de ce code ne peut pas \xEAtre jou\xE9 : ") +
                      Sentence{fault.sentence, fault.french.empty() ? fault.sentence : fault.french});
    }
    // One level, one code: any other bits that would unpack to it are not its code.
    if (!(reading.level == *unpacked) || levelCode(reading.level) != code) return refuse(holdsNoLevel());
    return {std::move(reading.level), {}};
}

} // namespace velmora
