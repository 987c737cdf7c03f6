/*
 * Turns a drawn grid into tile codes and back through kLevelLegend, and finds the level rules a
 * grid breaks. parseLevel chains the two halves: parseLevelText throws at the first fault of form,
 * and a grid that passes goes to levelProblems, whose four checks append to one list so that all
 * broken rules are reported together. checkClosure asks openNeighbour about each cell. Nothing
 * here keeps state between calls.
 */
#include "levels/format/level_text.h"

#include "core/tiles/tile_codes.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace velmora {
namespace {

// Codes the block can stand on, cross or open up during play. Each of them must be fenced
// in by walls so that no step, slide or boost ever runs off the board.
constexpr bool isWalkable(int32_t code) { return tile::tableRow(code).area == tile::Area::Play; }

// A code that is neither Play nor Wall counts as an opening when it touches a walkable cell.
constexpr bool isFence(int32_t code) { return tile::tableRow(code).area == tile::Area::Wall; }

std::string cellName(int cell) {
    std::ostringstream out;
    out << "cell " << cell << " (column " << columnOf(cell) << ", row " << rowOf(cell) << ")";
    return out.str();
}

// The position is compared only once the count is exactly one, so the find below cannot come back
// empty. outline.startCell must be a cell of the grid, since it indexes codes directly.
void checkStart(const CodeGrid& codes, const LevelOutline& outline,
                std::vector<std::string>& problems) {
    const auto starts = std::count(codes.begin(), codes.end(), tile::OccupiedFloor);
    if (starts != 1) {
        problems.push_back("expected exactly one start 'S', found " + std::to_string(starts));
    } else if (codes[static_cast<size_t>(outline.startCell)] != tile::OccupiedFloor) {
        const auto at = std::find(codes.begin(), codes.end(), tile::OccupiedFloor) - codes.begin();
        problems.push_back("start is at " + cellName(static_cast<int>(at)) + ", expected " +
                           cellName(outline.startCell));
    }
}

void checkCodeSet(const CodeGrid& codes, const LevelOutline& outline,
                  std::vector<std::string>& problems) {
    // Sets, so a code drawn many times counts once and the problems come out in ascending code
    // order. Background and the start are taken out because an outline does not list them;
    // checkStart answers for the start.
    std::set<int32_t> present(codes.begin(), codes.end());
    present.erase(tile::Background);
    present.erase(tile::OccupiedFloor);
    const std::set<int32_t> expected(outline.otherCodes().begin(), outline.otherCodes().end());
    for (int32_t code : expected)
        if (!present.contains(code)) problems.push_back("code " + std::to_string(code) + " is missing");
    for (int32_t code : present)
        if (!expected.contains(code))
            problems.push_back("code " + std::to_string(code) + " does not belong in this level");
}

void checkOuterRows(const CodeGrid& codes, std::vector<std::string>& problems) {
    for (int row : {0, kRows - 1})
        for (int column = 0; column < kColumns; ++column)
            if (codes[static_cast<size_t>(cellAt(column, row))] != tile::Background) {
                problems.push_back("row " + std::to_string(row) + " must be all Background '.'");
                // One sentence per row is enough, so the row is left at its first wrong cell.
                break;
            }
}

void checkClosure(const CodeGrid& codes, std::vector<std::string>& problems) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const auto next = openNeighbour(codes, cell);
        if (!next) continue;
        // A negative index means the edge, and must be told apart here before it could be used to
        // index codes below.
        if (*next < 0)
            problems.push_back(cellName(cell) + " is walkable but lies on the board's edge");
        else
            problems.push_back(cellName(cell) + " is walkable but not walled in: " + cellName(*next) +
                               " holds code " + std::to_string(codes[static_cast<size_t>(*next)]));
    }
}

} // namespace

// Tries the neighbours in kDirections order and stops at the first way out, so a cell with several
// openings yields just one. An edge cell can therefore answer with a neighbour's index instead of
// -1, if that direction comes first.
std::optional<int> openNeighbour(const CodeGrid& codes, int cell) {
    if (!isWalkable(codes[static_cast<size_t>(cell)])) return std::nullopt;
    for (Direction d : kDirections) {
        const int next = neighbourOf(cell, d);
        if (next < 0) return -1;
        const int32_t code = codes[static_cast<size_t>(next)];
        if (!isWalkable(code) && !isFence(code)) return next;
    }
    return std::nullopt;
}

std::optional<int32_t> codeOfCharacter(char character) {
    for (const auto& entry : kLevelLegend)
        if (entry.character == character) return entry.code;
    return std::nullopt;
}

std::optional<char> characterOfCode(int32_t code) {
    for (const auto& entry : kLevelLegend)
        if (entry.code == code) return entry.character;
    return std::nullopt;
}

CodeGrid parseLevelText(std::string_view text) {
    CodeGrid codes{};
    int row = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string where = "line " + std::to_string(row + 1);
        // Must come before the grid is written, as cellAt has no place for row 20.
        if (row == kRows) throw LevelTextError(where + ": more than " + std::to_string(kRows) + " lines");
        // Length is in bytes, after a Windows line end has lost its '\r'.
        if (line.size() != static_cast<size_t>(kColumns))
            throw LevelTextError(where + ": " + std::to_string(line.size()) + " characters, expected " +
                                 std::to_string(kColumns));
        for (int column = 0; column < kColumns; ++column) {
            const char character = line[static_cast<size_t>(column)];
            const auto code = codeOfCharacter(character);
            if (!code)
                throw LevelTextError(where + ", column " + std::to_string(column + 1) +
                                     ": unknown character '" + std::string(1, character) + "'");
            codes[static_cast<size_t>(cellAt(column, row))] = *code;
        }
        ++row;
    }
    // Only too few lines can reach this; empty text gives "0 lines, expected 20".
    if (row != kRows)
        throw LevelTextError(std::to_string(row) + " lines, expected " + std::to_string(kRows));
    return codes;
}

std::vector<std::string> levelProblems(const CodeGrid& codes, const LevelOutline& outline) {
    std::vector<std::string> problems;
    checkStart(codes, outline, problems);
    checkCodeSet(codes, outline, problems);
    checkOuterRows(codes, problems);
    checkClosure(codes, problems);
    return problems;
}

CodeGrid parseLevel(std::string_view text, const LevelOutline& outline) {
    const CodeGrid codes = parseLevelText(text);
    const auto problems = levelProblems(codes, outline);
    if (!problems.empty()) {
        std::string message;
        // One problem per line, with no newline before the first or after the last.
        for (const auto& problem : problems) message += (message.empty() ? "" : "\n") + problem;
        throw LevelTextError(message);
    }
    return codes;
}

} // namespace velmora
