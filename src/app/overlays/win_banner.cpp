/*
 * Holds a won level back until the next one has loaded, then tells it for a fixed time. Each
 * frame, follow compares the win and load counters with those last noted: a new win goes to
 * `waiting`, and a finished load moves it to `told` with an end time. The overlay and the free
 * functions share this state, which has no lock, so it must stay on one thread.
 */
#include "app/overlays/win_banner.h"

#include "app/overlays/how_to_play.h"
#include "app/options/extras.h"
#include "player/level_flow.h"

#include <string>

namespace velmora {
namespace {

// Compared by count, not by level, so winning the same level twice is still noticed.
uint32_t winsSeen = 0;
std::optional<LevelWon> waiting;  // won; the next level is not loaded yet
uint32_t loadsAtWin = 0;
std::optional<LevelWon> told;
// Means something only while `told` is set.
BannerClock::time_point toldUntil{};

} // namespace

void updateWinBanner(BannerClock::time_point now) {
    if (levelsWonCount() != winsSeen) {
        winsSeen = levelsWonCount();
        waiting = lastLevelWon();
        loadsAtWin = levelLoadsDone();
    }
    // Both tests are needed: at the moment of the win no load may have begun yet, and only the
    // changed count shows that one has finished since.
    if (waiting && !levelLoading.load() && levelLoadsDone() != loadsAtWin) {
        told = waiting;
        toldUntil = now + kWinBannerShown;
        waiting.reset();
    }
}

// Asking also clears a banner whose time is up. One started at 10.0 s is told until just before
// 12.0 s.
std::optional<LevelWon> winBannerShown(BannerClock::time_point now) {
    if (told && now >= toldUntil) told.reset();
    return told;
}

// Levels count from 0 and are shown from 1: level 4 won in 12 moves at par 10 reads "Level 5
// solved in 12 moves (par 10)".
MessageContents winBannerContents(Language language, const LevelWon& won) {
    const bool en = language == Language::English;
    const std::string number = std::to_string(won.level + 1);
    const std::string moves = std::to_string(won.moves);
    const std::string par = std::to_string(won.par);
    std::string line = en ? "Level " + number + " solved in " + moves + " moves (par " + par + ")"
                          : "Niveau " + number + " r\xE9solu en " + moves + " coups (par " + par + ")";
    MessageContents contents{{{line, 26}}, won.atPar()};
    if (won.newRecord()) contents.lines.push_back({en ? "new record" : "nouveau record", 22, true});
    return contents;
}

namespace {

// Low on the board, below the moves-left countdown in its middle.
const sf::FloatRect kBannerBox{150.f, 470.f, 660.f, 86.f};

class WinBannerOverlay final : public ScreenPart {
public:
    // Runs without looking at the WinBanner extra, so the counters stay up to date while the
    // banner is switched off.
    void follow(const FrameInfo&) override { updateWinBanner(BannerClock::now()); }

    bool shownOver(const ScreenPart& screen) const override {
        return extraOn(Extra::WinBanner) && screen.shownWhen(Screen::Play) && !levelLoading.load() &&
               !howToPlayShown() &&
               winBannerShown(BannerClock::now());
    }

    void update(Scene& scene, const FrameInfo&, const ScreenPart&) override {
        const std::optional<LevelWon> won = winBannerShown(BannerClock::now());
        if (!won) return;
        const MessageContents now = winBannerContents(settings.language, *won);
        // The panel is rebuilt only for new contents, not each frame.
        if (contents == now) return;
        contents = now;
        panel.build(scene.gameFont, now, kBannerBox);
    }

    void addLayers(SceneDrawables&, const FrameInfo&, LayerSink& sink) override { sink.add(panel); }

    void reset() override {
        contents.reset();
        resetWinBanner();
    }

private:
    MessagePanel panel;
    std::optional<MessageContents> contents;
};

} // namespace

ScreenPart& winBannerOverlay() {
    static WinBannerOverlay overlay;
    return overlay;
}

// Takes the present count as seen, so wins from before the reset aren't told afterwards. The load
// count and end time can stay, as they go unread until a new win sets them.
void resetWinBanner() {
    winsSeen = levelsWonCount();
    waiting.reset();
    told.reset();
}

} // namespace velmora
