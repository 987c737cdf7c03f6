/*
 * Scans a binding table for an input's action.
 */
#include "app/input/key_bindings.h"

namespace velmora {

Action actionIn(std::span<const Binding> table, Input input, KeyboardLayout layout) {
    for (const Binding& binding : table) {
        const bool inLayout = layout == KeyboardLayout::Azerty ? binding.azerty : binding.qwerty;
        // Among duplicate rows the earliest wins.
        if (binding.input == input && inLayout) return binding.action;
    }
    // Also reached when only the other layout binds the input.
    return Action::None;
}

} // namespace velmora
