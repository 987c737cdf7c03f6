#pragma once
// The game hides its console window while it runs and shows it again on the way out.
// Only Windows gives a game a console window of its own; elsewhere these do nothing.

namespace velmora {

void hideConsole();
void showConsole();

} // namespace velmora
