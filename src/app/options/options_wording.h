#pragma once
// What the options screen says, in French and English (Windows-1252 bytes).
#include "player/settings.h"

#include <string>
#include <string_view>

namespace velmora {

std::string_view optionsTitle(Language language);
std::string_view extrasTab(Language language);
std::string_view controlsTab(Language language);
std::string_view controlsHeading(Language language, int column);  // action, key, pad
std::string_view extraState(Language language, bool on);
std::string_view allExtrasLine(Language language, bool allOn);
std::string_view defaultKeysLine(Language language);
std::string_view optionsFoot(Language language, bool controlsPage);

// What the foot says after a change, or while a key is awaited.
std::string waitingForKey(Language language, std::string_view action);
std::string keyTakenBy(Language language, std::string_view input, std::string_view action);
std::string_view keyKeptByGame(Language language);
std::string_view defaultKeysBack(Language language);
std::string fileLeftAsItWas(Language language, std::string_view file);
std::string_view noKey(Language language);

} // namespace velmora
