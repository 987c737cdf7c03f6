#include "app/custom_levels/custom_pars.h"

namespace velmora {
namespace {

bool inSight = false;

} // namespace

// Never destroyed: the way out stops it from an exit handler, which may run after the
// static objects are gone.
ParSearch& customLevelPars() {
    static ParSearch& search = *new ParSearch;
    return search;
}

void parsInSight() { inSight = true; }

bool takeParsInSight() {
    const bool was = inSight;
    inSight = false;
    return was;
}

} // namespace velmora
