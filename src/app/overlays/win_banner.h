#pragma once
// The banner that tells a level won, as the next level opens: "Niveau N résolu en M coups
// (par P)", a star at par, "nouveau record" when it beats the record. Shown about two
// seconds, in play only. Main thread only.
#include "app/overlays/level_won.h"
#include "app/screens/screen_part.h"
#include "player/settings.h"
#include "render/panels/message_panel.h"

#include <chrono>
#include <optional>

namespace velmora {

using BannerClock = std::chrono::steady_clock;
inline constexpr std::chrono::milliseconds kWinBannerShown{2000};

// Once per frame: notes a new win, and starts the banner once the next level has loaded.
void updateWinBanner(BannerClock::time_point now);

// The win to tell now, if any.
std::optional<LevelWon> winBannerShown(BannerClock::time_point now);

MessageContents winBannerContents(Language language, const LevelWon& won);

// Over play, under how to play, which hides it.
ScreenPart& winBannerOverlay();

void resetWinBanner();

} // namespace velmora
