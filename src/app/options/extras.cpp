#include "app/options/extras.h"

namespace velmora {
namespace {

ExtraStates states{};

// The rows are listed in the enumeration's order: the index of a row is its extra's.
constexpr bool rowsInOrder() {
    for (std::size_t i = 0; i < kExtraCount; ++i)
        if (extraIndex(kExtraRows[i].extra) != i) return false;
    return true;
}
static_assert(rowsInOrder());

} // namespace

bool extraOn(Extra extra) { return states[extraIndex(extra)]; }
void setExtra(Extra extra, bool on) { states[extraIndex(extra)] = on; }
const ExtraStates& extraStates() { return states; }
void setExtraStates(const ExtraStates& now) { states = now; }
void resetExtras() { states = {}; }

} // namespace velmora
