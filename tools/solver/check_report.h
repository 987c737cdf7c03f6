#pragma once
// velmora-solve --check: the editor's check of a level, printed. The answer and par, the
// boards searched and the time, then the tiles no winning route needs and the walkable cells
// none visits, as COLUMN,ROW.
#include "solver/level_check.h"

#include <string>

namespace velmora::solver {

// Prints the check of one level under `label`; true when it is proven winnable.
bool reportCheck(const std::string& label, const SettledState& start, const TeleportPairs& pairs,
                 const CheckLimits& limits);

// The cells as "C,R C,R ...", or "none".
std::string cellList(const std::vector<int>& cells);

} // namespace velmora::solver
