/*
 * Turns the lines of the extras file into on/off states and back. Reading and writing share
 * lineOf, so a line counts as on only when it is exactly what the writer would put there. The
 * states in force live in extras.cpp; the read and write functions here only carry them to and
 * from the disk.
 */
#include "app/options/extras_file.h"

#include "app/options/option_file.h"

#include <optional>
#include <vector>

namespace velmora {
namespace {

// The extra a line is about: its first word names it.
std::optional<Extra> extraNamedBy(std::string_view line) {
    // Without a blank the whole line is the name, so "win-banner" alone still belongs to that
    // extra; an indented line has an empty name and belongs to none.
    const std::string_view name = line.substr(0, line.find(' '));
    for (const ExtraRow& row : kExtraRows)
        if (row.name == name) return row.extra;
    return std::nullopt;
}

bool namesAnExtra(std::string_view line) { return extraNamedBy(line).has_value(); }

std::string lineOf(const ExtraRow& row, bool on) {
    return std::string(row.name) + (on ? " on" : " off");
}

std::vector<std::string> linesOf(const ExtraStates& states) {
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < kExtraCount; ++index)
        lines.push_back(lineOf(kExtraRows[index], states[index]));
    return lines;
}

} // namespace

ExtraStates parseExtrasFile(std::string_view text) {
    ExtraStates states{};
    // The last line about an extra wins: "win-banner on" followed by "win-banner off" leaves it
    // off.
    for (const std::string_view line : optionLines(text))
        if (const std::optional<Extra> extra = extraNamedBy(line))
            states[extraIndex(*extra)] = line == lineOf(kExtraRows[extraIndex(*extra)], true);
    return states;
}

std::string mergeExtrasFile(std::string_view kept, const ExtraStates& states) {
    return mergeOptionLines(kept, namesAnExtra, linesOf(states));
}

void readExtrasFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = readOptionFile(path);
    setExtraStates(text ? parseExtrasFile(*text) : ExtraStates{});
}

bool writeExtrasFile(const std::filesystem::path& path) {
    return writeOptionFile(path, namesAnExtra, linesOf(extraStates()));
}

} // namespace velmora
