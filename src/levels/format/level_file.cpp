/*
 * Reads the text of a level file into a level, collecting faults with their line and column
 * instead of stopping at the first. Text is cut into lines; a line is then a comment or blank, a
 * header, or the next grid row, and rows_ tells how far the grid has come. Alongside the level,
 * the reader records the layout of the lines and which parts were lost, for writing the file
 * again. Rules that need the whole board, such as one start, closed walls and paired teleporters,
 * run after the last line, and only if the grid was read in full. The faults are sorted by place
 * at the end.
 */
#include "levels/format/level_file.h"

#include "core/tiles/tile_codes.h"
#include "files/windows1252.h"
#include "levels/format/sentence.h"
#include "levels/format/utf8_text.h"

#include <algorithm>
#include <climits>

namespace velmora {
namespace {

// Enough to show what is wrong; a hostile file cannot make the list grow without end.
constexpr std::size_t kMostFaults = 100;
// Characters of a line kept for reading; beyond them a line is only counted.
constexpr std::size_t kLongestLine = 1000;

// Fixed words: English, and French in Windows-1252 bytes.
Sentence words(const std::string& english, std::string_view french) { return {english, frenchText(french)}; }

// Digits read the same in both languages, so one text serves for both.
Sentence figure(int value) { return bothLanguages(std::to_string(value)); }

Sentence quotedBoth(std::u32string_view text) { return bothLanguages(quoted(text)); }

bool isKeyCharacter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

// No '\r' here: read strips one from the end of a line beforehand, and any other is an ordinary
// character that gets a fault.
bool isBlank(char32_t c) { return c == ' ' || c == '\t'; }

// The C0 range, DEL and the C1 range up to 0x9F.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// A header line is `key: value`; grid lines never hold a colon.
std::optional<std::size_t> headerColon(const std::u32string& line) {
    // "name.en: x" gives 7. A line with the colon first, or with a blank or other foreign
    // character before it, is no header and is read as a grid line.
    const std::size_t colon = line.find(U':');
    if (colon == 0 || colon == std::u32string::npos) return std::nullopt;
    if (!std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(colon), isKeyCharacter))
        return std::nullopt;
    return colon;
}

// Written column,row from 0, as a teleport line writes it, whereas the line and column of a fault
// count from 1.
Sentence cellText(int cell) {
    return bothLanguages(std::to_string(columnOf(cell)) + "," + std::to_string(rowOf(cell)));
}

Sentence legendText(int32_t code) {
    return bothLanguages("'" + std::string(1, characterOfCode(code).value_or('?')) + "'");
}

// Right only for a direct neighbour: cells are numbered row by row, so once left and right are
// ruled out, a smaller number is the row above.
Sentence sideOf(int cell, int next) {
    if (next == cell - 1) return words("to its left", "\xE0 sa gauche");
    if (next == cell + 1) return words("to its right", "\xE0 sa droite");
    return next < cell ? words("above it", "au-dessus") : words("below it", "au-dessous");
}

// Where a teleport line names its two cells, kept so that checkPairs can point at the right one
// long after the line was read. The columns count from 1.
struct PairOnLine {
    int line;
    std::array<int, 2> columns;
};

// Good for one reading: read moves the result out at the end, and the counters and flags are not
// reset.
class Reader {
public:
    LevelReading read(std::string_view text);

private:
    // The cell stays -1 for a fault that concerns no single cell of the board.
    void fault(int line, int column, const Sentence& sentence, int cell = -1);
    void lose(LevelLoss kind, int line);
    // Calls come in line order, and that order is the layout. Text is passed only for Kept lines;
    // the other slots say which part of the level stands there.
    void place(LevelLayout::Slot slot, std::string_view text = {}) {
        reading_.layout.lines.push_back({slot, std::string(text)});
    }
    bool full() const { return reading_.faults.size() >= kMostFaults; }
    void readLine(int number, std::string_view bytes);
    void readHeader(int number, const std::u32string& line, std::size_t colon, std::string_view bytes);
    void readName(int number, std::u32string_view value, int column, std::string& name);
    void readMoves(int number, std::u32string_view value, int column);
    void readTeleport(int number, std::u32string_view value, int column);
    std::optional<int32_t> readCell(int number, std::u32string_view token, int column);
    void readGridLine(int number, const std::u32string& line, std::size_t length);
    void checkRules();
    void checkStarts();
    void checkOuterRows();
    void checkClosure();
    void checkPairs();
    int lineOfCell(int cell) const { return reading_.gridLine[static_cast<size_t>(rowOf(cell))]; }
    // Needs the row's line number, so it is used only once all rows have been read.
    void cellFault(int cell, const Sentence& sentence) { fault(lineOfCell(cell), columnOf(cell) + 1, sentence, cell); }

    LevelReading reading_;
    // Grid rows taken so far, and so the index of the next one. Zero means headers may still come;
    // kRows means the grid is complete.
    int rows_ = 0;
    // Set when a row is missing, unreadable, of the wrong length or holds an unknown character;
    // checkRules is then skipped, as it would report faults that merely follow from these.
    bool gridFaulty_ = false;
    bool gridOverflowed_ = false;
    bool seenName_ = false;
    bool seenNameEn_ = false;
    bool seenMoves_ = false;
    // Runs parallel to level.teleporters: entry k tells where pair k was written.
    std::vector<PairOnLine> pairLines_;
};

// Past the limit a fault is dropped silently; read adds the closing notice itself, so the list can
// hold one more than kMostFaults.
void Reader::fault(int line, int column, const Sentence& sentence, int cell) {
    if (!full()) reading_.faults.push_back({line, column, cell, sentence.english, sentence.french});
}

void Reader::lose(LevelLoss kind, int line) {
    // One entry for each kind, with the first line where it happened.
    for (const LostPart& lost : reading_.losses)
        if (lost.kind == kind) return;
    reading_.losses.push_back({kind, line});
}

LevelReading Reader::read(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    int number = 0;
    while (!text.empty() && !full()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A line break at the very end leaves the text empty, so it does not count as a further
        // blank line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        readLine(++number, line);
    }
    // Text is left over only when the fault limit ended the loop, and number + 1 is the first line
    // not read.
    if (!text.empty()) lose(LevelLoss::UnreadRest, number + 1);
    // When reading stopped at the limit, the missing rows may lie in the unread text, so nothing
    // is said about them.
    if (rows_ < kRows && !full()) {
        fault(number + 1, 1,
              words("the grid has ", "la grille a ") + figure(rows_) + words(" lines, expected ", " lignes, il en faut ") +
                  figure(kRows));
        gridFaulty_ = true;
    }
    if (!gridFaulty_ && rows_ == kRows) checkRules();
    if (full())
        reading_.faults.push_back({number, 1, -1, "stopped reading after " + std::to_string(kMostFaults) + " faults",
                                   frenchText("lecture arr\xEAt\xE9" "e apr\xE8s ") + std::to_string(kMostFaults) +
                                       " fautes"});
    // The rule checks run after all lines, so their faults come behind later ones. A stable sort
    // keeps the order of discovery for faults at the same place.
    std::stable_sort(reading_.faults.begin(), reading_.faults.end(),
                     [](const LevelFault& a, const LevelFault& b) {
                         return a.line != b.line ? a.line < b.line : a.column < b.column;
                     });
    return std::move(reading_);
}

void Reader::readLine(int number, std::string_view bytes) {
    // The text is cut at kLongestLine characters while decoded.length counts the whole line, so
    // messages can give the true length.
    const DecodedLine decoded = decodeUtf8(bytes, kLongestLine);
    const std::u32string& line = decoded.text;
    if (const auto bad = decoded.faultAt) {
        // The cap at INT_MAX - 1 leaves room for the + 1 that turns an index into a column.
        fault(number, static_cast<int>(std::min<std::size_t>(*bad, INT_MAX - 1)) + 1,
              words("invalid UTF-8", "UTF-8 invalide"));
        // A comment typed in another encoding is still a comment: written again as it stood.
        if (bytes.starts_with(';')) {
            place(LevelLayout::Slot::Kept, bytes);
            return;
        }
        lose(LevelLoss::NotText, number);
        // The characters before the fault tell a header from a grid line.
        if (!headerColon(line) && rows_ < kRows) {
            // The bad line still takes up a row, otherwise the rows after it would move up by one
            // and the grid would also be reported as short.
            reading_.gridLine[static_cast<size_t>(rows_++)] = number;
            place(LevelLayout::Slot::GridRow);
            gridFaulty_ = true;
        }
        return;
    }
    // Lines the level does not own stay as they stood when the file is written again.
    if (line.starts_with(U';') || (line.empty() && (rows_ == 0 || rows_ == kRows))) {
        // An empty line between two grid rows does not get here; it goes on to readGridLine and is
        // faulted for having 0 characters.
        place(LevelLayout::Slot::Kept, bytes);
        return;
    }
    // Tested before the row count, so that a header below the grid gets its own message and is not
    // taken for a surplus row.
    if (const auto colon = headerColon(line)) {
        if (decoded.length > kLongestLine) {
            fault(number, static_cast<int>(kLongestLine) + 1,
                  words("the line is longer than ", "la ligne a plus de ") + figure(static_cast<int>(kLongestLine)) +
                      words(" characters", " caract\xE8res"));
            place(LevelLayout::Slot::Kept, bytes);
        } else if (rows_ > 0) {
            fault(number, 1, words("a header line after the grid; headers come before it",
                                   "une ligne d'en-t\xEAte apr\xE8s la grille ; les en-t\xEAtes viennent avant"));
            place(LevelLayout::Slot::Kept, bytes);
        } else {
            readHeader(number, line, *colon, bytes);
        }
        return;
    }
    if (rows_ == kRows) {
        // Only the first surplus line is reported. None of them enters the layout.
        if (!gridOverflowed_)
            fault(number, 1, words("the grid has more than ", "la grille a plus de ") + figure(kRows) +
                                 words(" lines", " lignes"));
        gridOverflowed_ = true;
        lose(LevelLoss::ExtraRows, number);
        return;
    }
    readGridLine(number, line, decoded.length);
}

void Reader::readHeader(int number, const std::u32string& line, std::size_t colon, std::string_view bytes) {
    const std::u32string_view key = std::u32string_view(line).substr(0, colon);
    // For "moves: 12" the colon is at 5 and the value starts at 7, so its column is 8. A value of
    // blanks alone comes out empty, with the column one past the end of the line.
    std::size_t start = colon + 1;
    while (start < line.size() && isBlank(line[start])) ++start;
    std::size_t end = line.size();
    while (end > start && isBlank(line[end - 1])) --end;
    const std::u32string_view value = std::u32string_view(line).substr(start, end - start);
    const int column = static_cast<int>(start) + 1;
    // A second line of a header read once, or one the game does not know, is kept as it
    // stood: the level owns only the first.
    auto once = [&](bool& seen) {
        // Marked as seen even if its value then proves bad, so a second line counts as a repeat
        // and does not stand in for the first.
        if (seen) {
            fault(number, 1, words("a second ", "une seconde ligne ") + quotedBoth(key) + words(" line", ""));
            place(LevelLayout::Slot::Kept, bytes);
        }
        const bool first = !seen;
        seen = true;
        return first;
    };
    // Comparing counts shows whether the value was faulted without each reader having to report
    // back. At the limit the count no longer grows, which is why full() is asked as well at the
    // end.
    const std::size_t faultsBefore = reading_.faults.size();
    if (key == U"name") {
        if (!once(seenName_)) return;
        place(LevelLayout::Slot::Name);
        readName(number, value, column, reading_.level.name);
    } else if (key == U"name.en") {
        if (!once(seenNameEn_)) return;
        place(LevelLayout::Slot::NameEn);
        readName(number, value, column, reading_.level.nameEn);
    } else if (key == U"moves") {
        if (!once(seenMoves_)) return;
        place(LevelLayout::Slot::Moves);
        readMoves(number, value, column);
    } else if (key == U"teleport") {
        // The one header that may repeat, one line for each pair, so it does not go through once.
        place(LevelLayout::Slot::Teleport);
        readTeleport(number, value, column);
    } else {
        fault(number, 1, words("unknown header ", "en-t\xEAte inconnu ") + quotedBoth(key) +
                             words("; the headers are name, name.en, moves and teleport",
                                   " ; les en-t\xEAtes sont name, name.en, moves et teleport"));
        place(LevelLayout::Slot::Kept, bytes);
        return;
    }
    // What a known header could not read, the level does not hold: writing it again drops it.
    if (reading_.faults.size() != faultsBefore || full()) lose(LevelLoss::UnreadHeaders, number);
}

void Reader::readName(int number, std::u32string_view value, int column, std::string& name) {
    if (value.empty()) fault(number, column, words("the name is empty", "le nom est vide"));
    // Goes on after a bad character so that each gets a fault at its own column. Good ones are
    // added as one Windows-1252 byte each, which is the form the name has in the level.
    for (std::size_t i = 0; i < value.size(); ++i) {
        const int at = column + static_cast<int>(i);
        const auto byte = windows1252ByteOf(value[i]);
        // Tested first, so a control character is named as one even if it has a byte.
        if (isControl(value[i]))
            fault(number, at, words("a control character ", "un caract\xE8re de contr\xF4le ") +
                                  quotedBoth(value.substr(i, 1)) + words(" in the name", " dans le nom"));
        else if (!byte)
            fault(number, at, words("the game cannot show ", "le jeu ne peut pas afficher ") +
                                  quotedBoth(value.substr(i, 1)) + words(" in a name", " dans un nom"));
        else
            name += *byte;
    }
}

void Reader::readMoves(int number, std::u32string_view value, int column) {
    int32_t moves = 0;
    // Three characters at most keep the sum at 999 or below, so it cannot overflow. "1000" fails
    // here, "0" at the range test below, and "012" is read as 12.
    bool whole = !value.empty() && value.size() <= 3;
    for (const char32_t c : value) {
        whole = whole && c >= '0' && c <= '9';
        if (whole) moves = moves * 10 + static_cast<int32_t>(c - '0');
    }
    if (!whole || moves < 1 || moves > kLargestMoveBudget) {
        fault(number, column,
              words("the move budget must be a whole number from 1 to ",
                    "le nombre de coups doit \xEAtre un entier de 1 \xE0 ") +
                  figure(kLargestMoveBudget) + words(", not ", ", pas ") + quotedBoth(value));
        return;
    }
    reading_.level.moves = moves;
}

void Reader::readTeleport(int number, std::u32string_view value, int column) {
    std::vector<std::pair<std::u32string_view, int>> tokens;
    for (std::size_t i = 0; i < value.size();) {
        if (isBlank(value[i])) { ++i; continue; }
        std::size_t end = i;
        while (end < value.size() && !isBlank(value[end])) ++end;
        // In "teleport: 7,7 22,13" the value starts at column 11, so the tokens get columns 11 and
        // 15.
        tokens.emplace_back(value.substr(i, end - i), column + static_cast<int>(i));
        i = end;
    }
    if (tokens.size() != 2) {
        fault(number, column, words("a teleport line names two cells, as in 'teleport: 7,7 22,13'",
                                    "une ligne teleport nomme deux cases, comme 'teleport: 7,7 22,13'"));
        return;
    }
    // Both cells are read before either is tested, so two bad ones are reported together.
    const auto first = readCell(number, tokens[0].first, tokens[0].second);
    const auto second = readCell(number, tokens[1].first, tokens[1].second);
    if (!first || !second) return;
    if (*first == *second) {
        fault(number, tokens[1].second, words("a teleporter cannot be paired with itself",
                                              "un t\xE9l\xE9porteur ne peut \xEAtre appair\xE9 \xE0 lui-m\xEAme"));
        return;
    }
    // Both lists grow together, or neither does, since checkPairs matches them by index. Whether
    // the cells hold teleporters is left to it, because the grid comes after the headers.
    reading_.level.teleporters.push_back({*first, *second});
    pairLines_.push_back({number, {tokens[0].second, tokens[1].second}});
}

std::optional<int32_t> Reader::readCell(int number, std::u32string_view token, int column) {
    const std::size_t comma = token.find(U',');
    auto numberBelow = [](std::u32string_view digits, int limit) -> std::optional<int> {
        // Two digits at most, so "007" is refused, and so is the empty part of "7,". A second
        // comma fails as a non-digit.
        if (digits.empty() || digits.size() > 2) return std::nullopt;
        int value = 0;
        for (const char32_t c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + static_cast<int>(c - '0');
        }
        return value < limit ? std::optional<int>(value) : std::nullopt;
    };
    const auto col = comma == std::u32string_view::npos ? std::nullopt : numberBelow(token.substr(0, comma), kColumns);
    const auto row = comma == std::u32string_view::npos ? std::nullopt : numberBelow(token.substr(comma + 1), kRows);
    if (!col || !row) {
        fault(number, column,
              quotedBoth(token) +
                  words(" is not a cell: write column,row with the column 0 to ",
                        " n'est pas une case : \xE9" "crivez colonne,rang\xE9" "e avec la colonne de 0 \xE0 ") +
                  figure(kColumns - 1) + words(" and the row 0 to ", " et la rang\xE9" "e de 0 \xE0 ") +
                  figure(kRows - 1));
        return std::nullopt;
    }
    return cellAt(*col, *row);
}

void Reader::readGridLine(int number, const std::u32string& line, std::size_t length) {
    // The row is used up even if the line is faulty, so the following lines keep their places. The
    // caller has made sure that rows_ is below kRows.
    const int row = rows_++;
    reading_.gridLine[static_cast<size_t>(row)] = number;
    place(LevelLayout::Slot::GridRow);
    if (length > static_cast<size_t>(kColumns)) lose(LevelLoss::ExtraColumns, number);
    if (length != static_cast<size_t>(kColumns)) {
        // Points at the first missing character of a short line, or the first surplus one of a
        // long line: a line of 5 is faulted at column 6.
        fault(number, std::min(static_cast<int>(line.size()), kColumns) + 1,
              words("the line has ", "la ligne a ") + bothLanguages(std::to_string(length)) +
                  words(" characters; a grid line has ", " caract\xE8res ; une ligne de la grille en a ") +
                  figure(kColumns));
        gridFaulty_ = true;
    }
    for (std::size_t column = 0; column < line.size() && column < static_cast<size_t>(kColumns); ++column) {
        const char32_t c = line[column];
        // The range is tested before narrowing, since U+0123 cut down to a char would be 0x23 and
        // pass for a wall '#'.
        const auto code = c < 0x80 ? codeOfCharacter(static_cast<char>(c)) : std::nullopt;
        if (!code) {
            fault(number, static_cast<int>(column) + 1,
                  words("unknown character ", "caract\xE8re inconnu ") +
                      quotedBoth(std::u32string_view(line).substr(column, 1)));
            lose(LevelLoss::UnknownCharacters, number);
            gridFaulty_ = true;
            // The cell keeps the value it had, and reading goes on so that other unknown
            // characters in the line are reported too.
            continue;
        }
        reading_.level.codes[static_cast<size_t>(cellAt(static_cast<int>(column), row))] = *code;
    }
}

// Expects all rows present and each character known. The checks do not depend on one another, so a
// level can collect faults from all four.
void Reader::checkRules() {
    checkStarts();
    checkOuterRows();
    checkClosure();
    checkPairs();
}

void Reader::checkStarts() {
    const auto& codes = reading_.level.codes;
    int first = -1;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (codes[static_cast<size_t>(cell)] != tile::OccupiedFloor) continue;
        // The first start in cell order is taken as the real one; each further start gets a fault
        // of its own that points back to it.
        if (first < 0)
            first = cell;
        else
            cellFault(cell, words("a second start 'S'; the first is on line ",
                                  "un second d\xE9part 'S' ; le premier est ligne ") +
                                figure(lineOfCell(first)) + words(", column ", ", colonne ") +
                                figure(columnOf(first) + 1));
    }
    // There is no cell to point at, so the fault goes to the first line of the grid.
    if (first < 0) fault(reading_.gridLine[0], 1, words("the grid has no start 'S'", "la grille n'a pas de d\xE9part 'S'"));
}

void Reader::checkOuterRows() {
    const auto& codes = reading_.level.codes;
    for (const int row : {0, kRows - 1})
        for (int column = 0; column < kColumns; ++column) {
            const int cell = cellAt(column, row);
            if (codes[static_cast<size_t>(cell)] == tile::Background) continue;
            cellFault(cell, (row == 0 ? words("the top", "la rang\xE9" "e du haut") : words("the bottom", "la rang\xE9" "e du bas")) +
                                words(" row must hold only background '.'", " ne doit contenir que du fond '.'"));
            // One fault for each of the two rows is enough; a full row of walls would otherwise
            // fill the list.
            break;
        }
}

void Reader::checkClosure() {
    const auto& codes = reading_.level.codes;
    for (int cell = 0; cell < kCellCount; ++cell) {
        // No value means the cell needs no fault, a negative one that it is open at the edge of
        // the board, and any other is the neighbour it is open to.
        const auto next = openNeighbour(codes, cell);
        if (!next) continue;
        const Sentence tile = legendText(codes[static_cast<size_t>(cell)]);
        if (*next < 0)
            cellFault(cell, words("", "la case ") + tile +
                                words(" lies on the edge of the board, with no wall to close it in",
                                      " est au bord du plateau, sans mur pour la fermer"));
        else
            cellFault(cell, words("", "la case ") + tile +
                                words(" is not closed in by walls: the cell ", " n'est pas ferm\xE9" "e par des murs : la case ") +
                                sideOf(cell, *next) + words(" is ", " est ") +
                                legendText(codes[static_cast<size_t>(*next)]));
    }
}

void Reader::checkPairs() {
    const auto& level = reading_.level;
    // Only ends that passed both tests below are entered, so a repeated teleporter is reported
    // with the line that paired it first.
    std::vector<std::pair<int32_t, int>> paired;  // teleporter cell, line that pairs it
    for (std::size_t k = 0; k < level.teleporters.size(); ++k) {
        const auto& onLine = pairLines_[k];
        const std::array<int32_t, 2> cells{level.teleporters[k].first, level.teleporters[k].second};
        // Each end is judged alone. After 7,7 with 22,13, a line pairing 22,13 with 3,3 is faulted
        // at its first cell only, and 3,3 still counts as paired if it holds a teleporter.
        for (std::size_t end = 0; end < 2; ++end) {
            const int32_t cell = cells[end];
            const int column = onLine.columns[end];
            const auto before =
                std::find_if(paired.begin(), paired.end(), [&](const auto& p) { return p.first == cell; });
            if (!tile::isTeleporter(level.codes[static_cast<size_t>(cell)]))
                fault(onLine.line, column,
                      words("cell ", "la case ") + cellText(cell) +
                          words(" holds no teleporter 'T'", " n'a pas de t\xE9l\xE9porteur 'T'"),
                      cell);
            else if (before != paired.end())
                fault(onLine.line, column,
                      words("teleporter ", "le t\xE9l\xE9porteur ") + cellText(cell) +
                          words(" is already paired on line ", " est d\xE9j\xE0 appair\xE9 ligne ") +
                          figure(before->second),
                      cell);
            else
                paired.emplace_back(cell, onLine.line);
        }
    }
}

} // namespace

// A new Reader for each call, so nothing carries over from one text to the next.
LevelReading readLevelFile(std::string_view text) { return Reader().read(text); }

// Gives "file:line:column: sentence". A fault without French text falls back to the other sentence
// even when French is asked for.
std::string faultMessage(std::string_view fileName, const LevelFault& fault, bool french) {
    return std::string(fileName) + ":" + std::to_string(fault.line) + ":" + std::to_string(fault.column) + ": " +
           (french && !fault.french.empty() ? fault.french : fault.sentence);
}

TeleportPairs teleportPairsOf(const LevelFile& level) {
    TeleportPairs pairs;
    for (const auto& pair : level.teleporters) {
        // Each pair is entered in both directions so that index i of entries leads to index i of
        // exits: cells 5 and 9 give entries 5, 9 and exits 9, 5.
        pairs.entries.insert(pairs.entries.end(), {pair.first, pair.second});
        pairs.exits.insert(pairs.exits.end(), {pair.second, pair.first});
    }
    return pairs;
}

} // namespace velmora
