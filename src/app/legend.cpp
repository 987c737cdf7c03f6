#include "app/legend.h"

namespace velmora {
namespace {

bool shown = false;

} // namespace

bool legendShown() { return shown; }
void showLegend() { shown = true; }
void hideLegend() { shown = false; }

} // namespace velmora
