#pragma once
// A settled board for the solver's tests, drawn in the level legend: the given rows from
// row 1, column 1, Background elsewhere.
#include "levels/format/level_text.h"
#include "solver/settled_model.h"

#include <string>
#include <vector>

namespace velmora::testing {

inline solver::SettledState drawnState(const std::vector<std::string>& rows, int32_t budget = -1) {
    std::string text;
    for (int row = 0; row < kRows; ++row) {
        std::string line(kColumns, '.');
        if (row >= 1 && row <= static_cast<int>(rows.size()))
            line.replace(1, rows[static_cast<size_t>(row - 1)].size(), rows[static_cast<size_t>(row - 1)]);
        text += line + "\n";
    }
    return solver::stateFromCodes(parseLevelText(text), budget);
}

} // namespace velmora::testing
