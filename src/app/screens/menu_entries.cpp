/*
 * Defines the menu texts shared across the program, empty until set.
 */
#include "app/screens/menu_entries.h"

namespace velmora {

std::array<std::string, kMenuEntryCount> menuEntries{};

} // namespace velmora
