/*
 * Runs three overlays and draws at most one at a time: the closing screen first, then how to play,
 * then the win banner. updateOverlays() brings their state up to date, closeOverlayOnKey()
 * dismisses one that waits for a key, and drawOverlays() paints the one that comes first. Each has
 * a PanelShown, which reuses its built panel until the message changes.
 */
#include "app/overlays.h"

#include "app/closing_screen.h"
#include "app/how_to_play.h"
#include "app/win_banner.h"
#include "core/game_state.h"
#include "levels/level_flow.h"
#include "levels/records.h"
#include "levels/settings.h"
#include "render/message_panel.h"

#include <optional>

namespace velmora {
namespace {

// Over the board, clear of the level name, number and help line. The banner sits low,
// below the moves-left countdown in the middle of the board.
const sf::FloatRect kHowToPlayBox{130.f, 130.f, 700.f, 330.f};
const sf::FloatRect kBannerBox{150.f, 470.f, 660.f, 86.f};
const sf::FloatRect kClosingBox{150.f, 150.f, 660.f, 300.f};

struct PanelShown {
    MessagePanel panel;
    std::optional<MessageContents> contents;

    void draw(sf::RenderTarget& target, const sf::Font& font, const MessageContents& now,
              const sf::FloatRect& box) {
        // An empty contents differs from any message, so the first draw builds. A change of font
        // or box alone does not rebuild the panel.
        if (contents != now) {
            contents = now;
            panel.build(font, now, box);
        }
        target.draw(panel);
    }
};

PanelShown howToPlayPanel;
PanelShown bannerPanel;
PanelShown closingPanel;

bool inPlay() {
    return screenShown(currentLevel.load(), selectionOpen.load()) == Screen::Play && !levelLoading.load();
}

} // namespace

void connectOverlays() { readHowToPlaySeen(); }

void updateOverlays() {
    updateHowToPlay(inPlay());
    updateWinBanner(BannerClock::now());
    updateClosingScreen();
}

// Same order as drawOverlays(), so the key closes the overlay in sight. With both up, the first
// key closes the closing screen and the next one how to play; the win banner takes no key.
bool closeOverlayOnKey() {
    if (closingScreenShown()) {
        hideClosingScreen();
        return true;
    }
    if (howToPlayShown()) {
        hideHowToPlay();
        return true;
    }
    return false;
}

void drawOverlays(sf::RenderTarget& target, const sf::Font& font) {
    const Language language = settings.language;
    if (closingScreenShown()) {
        closingPanel.draw(target, font, closingContents(language, gameTotals(currentRecords().fewestMoves)),
                          kClosingBox);
        return;
    }
    if (howToPlayShown()) {
        howToPlayPanel.draw(target, font, howToPlayContents(language, settings.keyboardLayout), kHowToPlayBox);
        return;
    }
    const std::optional<LevelWon> won = winBannerShown(BannerClock::now());
    if (won && inPlay()) bannerPanel.draw(target, font, winBannerContents(language, *won), kBannerBox);
}

} // namespace velmora
