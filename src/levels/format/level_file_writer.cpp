// The writer half of the level file format: the headers the level needs, then the grid, with
// every line the level does not own where the file it was read from held it.
#include "levels/format/level_file.h"

#include "files/windows1252.h"

#include <stdexcept>

namespace velmora {
namespace {

std::string cellText(int32_t cell) { return std::to_string(columnOf(cell)) + "," + std::to_string(rowOf(cell)); }

std::string rowText(const CodeGrid& codes, int row) {
    std::string text;
    for (int column = 0; column < kColumns; ++column) {
        const int32_t code = codes[static_cast<size_t>(cellAt(column, row))];
        const auto character = characterOfCode(code);
        if (!character) throw std::invalid_argument("no legend character for tile code " + std::to_string(code));
        text += *character;
    }
    return text + '\n';
}

using Slot = LevelLayout::Slot;

class Writer {
public:
    explicit Writer(const LevelFile& level) : level_(level) {}

    std::string write(const LevelLayout& layout) {
        for (const LevelLayout::Line& line : layout.lines) {
            if (line.slot == Slot::Kept)
                text_ += line.text + '\n';
            else if (line.slot == Slot::GridRow && rows_ < kRows)
                writeRow();
            else
                writeHeader(line.slot);
        }
        // What the layout has no place for: the headers before the grid, the grid rows after
        // those it placed.
        while (rows_ < kRows) writeRow();
        return std::move(text_);
    }

private:
    void writeRow() {
        if (rows_ == 0)
            for (const Slot slot : {Slot::Name, Slot::NameEn, Slot::Moves, Slot::Teleport}) writeHeader(slot);
        text_ += rowText(level_.codes, rows_++);
    }

    // Each header once, at the first place the layout gives it.
    void writeHeader(Slot slot) {
        const auto bit = 1u << static_cast<unsigned>(slot);
        if (written_ & bit) return;
        written_ |= bit;
        switch (slot) {
        case Slot::Name:
            if (!level_.name.empty()) text_ += "name: " + windows1252ToUtf8(level_.name) + "\n";
            break;
        case Slot::NameEn:
            if (!level_.nameEn.empty()) text_ += "name.en: " + windows1252ToUtf8(level_.nameEn) + "\n";
            break;
        case Slot::Moves:
            if (level_.moves >= 0) text_ += "moves: " + std::to_string(level_.moves) + "\n";
            break;
        case Slot::Teleport:
            for (const auto& pair : level_.teleporters)
                text_ += "teleport: " + cellText(pair.first) + " " + cellText(pair.second) + "\n";
            break;
        case Slot::Kept:
        case Slot::GridRow: break;
        }
    }

    const LevelFile& level_;
    std::string text_;
    int rows_ = 0;
    unsigned written_ = 0;
};

} // namespace

std::string writeLevelFile(const LevelFile& level, const LevelLayout& layout) { return Writer(level).write(layout); }

} // namespace velmora
