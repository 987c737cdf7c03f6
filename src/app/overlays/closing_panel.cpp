/*
 * Watches for a win of the last level and, once the game is at the menu, lays a panel of totals
 * over it. follow() runs updateClosingPanel(), which carries a win through winsSeen and
 * finalLevelWon to shown; update() rebuilds the text when it differs, and a press that goes by
 * hides the panel. That state sits at file level, so the free functions and the part act on the
 * same panel.
 */
#include "app/overlays/closing_panel.h"

#include "app/overlays/level_won.h"
#include "app/screens/menu_screen.h"
#include "app/options/extras.h"
#include "core/game_state.h"
#include "levels/builtin/catalogue.h"
#include "par/par.h"
#include "player/records.h"

#include <string>

namespace velmora {
namespace {

uint32_t winsSeen = 0;
bool finalLevelWon = false;  // the menu that follows is the end of the game
bool shown = false;

} // namespace

void updateClosingPanel() {
    // The count tells a new win, even one of the same level. Each new win sets the flag afresh, so
    // winning another level before the menu clears it.
    if (levelsWonCount() != winsSeen) {
        winsSeen = levelsWonCount();
        const std::optional<LevelWon> won = lastLevelWon();
        finalLevelWon = won && won->level == kLevelCount - 1;
    }
    if (finalLevelWon && currentLevel.load() == -1) {
        // The win is used up here even with the extra off, so switching the extra on later does
        // not bring the panel up.
        finalLevelWon = false;
        shown = extraOn(Extra::ClosingPanel);
    }
}

bool closingPanelShown() { return shown; }
void hideClosingPanel() { shown = false; }

GameTotals gameTotals(const std::array<std::optional<int32_t>, 30>& fewestMoves) {
    GameTotals totals;
    for (std::size_t level = 0; level < fewestMoves.size(); ++level) {
        // A level without a finish adds neither moves nor par, which keeps the two sums
        // comparable: 12 moves on par 10 and 8 on par 8 give 20 against 18, with one star.
        if (!fewestMoves[level]) continue;
        const int32_t par = levelPar(static_cast<int>(level));
        totals.moves += *fewestMoves[level];
        totals.par += par;
        if (*fewestMoves[level] <= par) ++totals.stars;
    }
    return totals;
}

MessageContents closingContents(Language language, const GameTotals& totals) {
    const bool en = language == Language::English;
    const std::string moves = std::to_string(totals.moves);
    const std::string par = std::to_string(totals.par);
    const std::string stars = std::to_string(totals.stars);
    return {{
        {en ? "Well done!" : "Bravo !", 44, true},
        {en ? "Thirty levels solved" : "Trente niveaux r\xE9solus", 30},
        {en ? "Your best: " + moves + " moves, for a par of " + par
            : "Vos meilleurs : " + moves + " coups, pour un par de " + par, 24},
        {en ? "Stars won: " + stars + " of 30" : "\xC9toiles gagn\xE9" "es : " + stars + " sur 30", 24},
        {en ? "Press any key for the menu" : "Une touche pour le menu", 22, true},
    }, totals.stars == kLevelCount};
}

namespace {

const sf::FloatRect kClosingBox{150.f, 150.f, 660.f, 300.f};

class ClosingPanel final : public ScreenPart {
public:
    void follow(const FrameInfo&) override { updateClosingPanel(); }

    bool shownOver(const ScreenPart& screen) const override {
        // Compares the object itself: over another part the panel stays out of sight, though shown
        // is kept.
        return shown && &screen == &menuScreen();
    }

    // It takes no key: the menu's first key acts, and closes it.
    void pressGoesBy() override { hideClosingPanel(); }

    void update(Scene& scene, const FrameInfo&, const ScreenPart&) override {
        const MessageContents now =
            closingContents(settings.language, gameTotals(currentRecords().fewestMoves));
        if (contents == now) return;
        contents = now;
        panel.build(scene.gameFont, now, kClosingBox);
    }

    void addLayers(SceneDrawables&, const FrameInfo&, LayerSink& sink) override { sink.add(panel); }

    void reset() override {
        contents.reset();
        resetClosingPanel();
    }

private:
    MessagePanel panel;
    std::optional<MessageContents> contents;
};

} // namespace

ScreenPart& closingPanel() {
    static ClosingPanel panel;
    return panel;
}

void resetClosingPanel() {
    // Takes the present count rather than 0, or a win from before the reset would look new at the
    // next update.
    winsSeen = levelsWonCount();
    finalLevelWon = false;
    shown = false;
}

} // namespace velmora
