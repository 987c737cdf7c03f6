/*
 * Chooses Win32 calls or empty bodies at compile time, so callers need no platform check of their
 * own.
 */
#include "app/run/console.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace velmora {

#ifdef _WIN32
void hideConsole() { ShowWindow(GetConsoleWindow(), SW_HIDE); }
void showConsole() { ShowWindow(GetConsoleWindow(), SW_SHOW); }
#else
void hideConsole() {}
void showConsole() {}
#endif

} // namespace velmora
