#pragma once
// The how-to-play overlay: the goal and the keys, in the keyboard layout and language in
// use. It shows the first time a player is in a level (a new game), once per player: a
// small file beside the records remembers it. The legend's F1 brings it back. Any key
// closes it, and goes no further. Main thread only.
#include "app/screens/screen_part.h"
#include "player/settings.h"
#include "render/panels/message_panel.h"

#include <filesystem>

namespace velmora {

inline const std::filesystem::path kHowToPlaySeenPath = "./Ressources/howtoplay.sav";

// Start-up: whether this player has seen it.
void readHowToPlaySeen(const std::filesystem::path& path = kHowToPlaySeenPath);

// Once per frame: shows it on the player's first frame in a level, and remembers that
// (unless the file there could not be read: it is left as it is).
void updateHowToPlay(bool inPlay, const std::filesystem::path& path = kHowToPlaySeenPath);

bool howToPlayShown();
void showHowToPlay();
void hideHowToPlay();

// What it says: a title, the goal, the keys, and how to close it.
MessageContents howToPlayContents(Language language, KeyboardLayout layout);

// Over play and the legend, under nothing.
ScreenPart& howToPlayOverlay();

// Forgets the shown state and what was read (tests).
void resetHowToPlay();

} // namespace velmora
