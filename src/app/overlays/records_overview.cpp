#include "app/overlays/records_overview.h"

#include "app/custom_levels/custom_won.h"
#include "app/input/key_bindings.h"
#include "app/screens/acting_part.h"
#include "app/sound/audio.h"
#include "app/aids/solution_show.h"
#include "app/overlays/level_won.h"
#include "app/overlays/overlay_wording.h"
#include "core/move/move_count.h"
#include "levels/builtin/catalogue.h"
#include "player/keeping.h"
#include "player/level_flow.h"
#include "player/records.h"
#include "par/par.h"
#include "player/selection.h"

#include <algorithm>
#include <array>
#include <optional>

namespace velmora {
namespace {

using Key = sf::Keyboard::Key;

constexpr auto kRowsPerPage = static_cast<int32_t>(kRecordsRowsPerPage);

enum class OverviewAction {
    Close,
    ToggleMute,
    PreviousPage,
    NextPage,
    Drop,  // taken, and nothing done: the selection underneath never sees it
};

// Tab or Escape closes it (a pad's B or Start, as Escape); the arrows turn its pages; M
// mutes as everywhere. Every other key is taken and does nothing: the selection under the
// panel stays as it is. A click closes it, as it closes every overlay.
constexpr std::array kBindings{
    bothLayouts(Key::Tab, OverviewAction::Close),
    bothLayouts(Key::Escape, OverviewAction::Close),
    bothLayouts(Key::M, OverviewAction::ToggleMute),
    bothLayouts(Key::Left, OverviewAction::PreviousPage),
    bothLayouts(Key::Right, OverviewAction::NextPage),
    onPad(PadButton::B, OverviewAction::Close),
    onPad(PadButton::Start, OverviewAction::Close),
    onPad(PadButton::Left, OverviewAction::PreviousPage),
    onPad(PadButton::Right, OverviewAction::NextPage),
};

std::optional<int32_t> fewestMovesOf(int32_t level) {
    return currentRecords().fewestMoves[static_cast<std::size_t>(level)];
}

// The level's number as the selection's title writes it: two digits.
std::string twoDigits(int32_t number) { return (number < 10 ? "0" : "") + std::to_string(number); }

struct OverviewState {
    bool open = false;
    int page = 0;
    std::optional<RecordsPanelContents> shown;  // what the panel was last laid out with
} overview;

class RecordsOverview final : public ActingPart<OverviewAction> {
public:
    void build(const Scene& scene) override { font_ = &scene.gameFont; }

    bool shownOver(const ScreenPart& shown) const override {
        return overview.open && shown.shownWhen(Screen::Selection);
    }

    std::optional<OverviewAction> actionFor(Input input, KeyboardLayout layout) const override {
        if (input.device == Input::Device::Mouse) return OverviewAction::Close;
        return actionIn(kBindings, input, layout).value_or(OverviewAction::Drop);
    }

    void perform(OverviewAction action, const KeyTargets& targets) override {
        const int last = recordsPageCount(selectionLimit()) - 1;
        switch (action) {
        case OverviewAction::Close: overview = {}; break;
        case OverviewAction::ToggleMute: toggleMute(targets.audio); break;
        case OverviewAction::PreviousPage: overview.page = std::max(0, overview.page - 1); break;
        case OverviewAction::NextPage: overview.page = std::min(last, overview.page + 1); break;
        case OverviewAction::Drop: break;
        }
    }

    // It belongs to the selection: whatever leaves the selection closes it, so it never
    // shows again by itself the next time the selection opens.
    void follow(const FrameInfo& info) override {
        if (info.screen != Screen::Selection) overview = {};
    }

    // Laid out again only when what it shows has changed.
    void update(Scene&, const FrameInfo& info, const ScreenPart&) override {
        if (!overview.open || info.currentLevel < 0) return;
        const int32_t limit = std::max(selectionLimit(), info.currentLevel);
        overview.page = std::clamp(overview.page, 0, recordsPageCount(limit) - 1);
        RecordsPanelContents now = recordsOverviewPage(settings.language, limit, info.currentLevel,
                                                       currentRecords(), overview.page);
        if (overview.shown == now) return;
        if (font_ != nullptr) panel_.build(*font_, now);
        overview.shown = std::move(now);
    }

    void addLayers(SceneDrawables&, const FrameInfo&, LayerSink& sink) override { sink.add(panel_); }
    bool hidesEverythingUnder() const override { return true; }

    void reset() override { overview = {}; }

private:
    const sf::Font* font_ = nullptr;
    RecordsPanel panel_;
};

} // namespace

int recordsPageCount(int32_t limit) { return std::max(0, limit) / kRowsPerPage + 1; }
int recordsPageOf(int32_t level) { return std::max(0, level) / kRowsPerPage; }

RecordsPanelContents recordsOverviewPage(Language language, int32_t limit, int32_t picked,
                                         const Records& records, int page) {
    RecordsPanelContents contents{recordsOverviewTitle(language), recordsOverviewHeadings(language),
                                  {}, recordsOverviewFoot(language, page, recordsPageCount(limit))};
    const int32_t first = page * kRowsPerPage;
    const int32_t last = std::min({limit, first + kRowsPerPage - 1, kLevelCount - 1});
    for (int32_t level = first; level <= last; ++level) {
        const std::optional<int32_t> fewest = records.fewestMoves[static_cast<std::size_t>(level)];
        const int32_t par = levelPar(level);
        contents.rows.push_back({twoDigits(level + 1), levelName(language, level),
                                 fewest ? std::to_string(*fewest) : "-", std::to_string(par),
                                 earnsStar(fewest, par), level == picked});
    }
    return contents;
}

void openRecordsOverview() {
    overview = {};
    overview.open = true;
    overview.page = recordsPageOf(currentLevel.load());
}

bool recordsOverviewOpen() { return overview.open; }
int recordsOverviewPage() { return overview.page; }

void connectRecords() {
    readRecordsFile();
    onLevelFinished = [](int32_t level) {
        // A win the solution shown played a part in is no record, and gets no banner.
        if (aids::solutionShownOnBoard()) return;
        const int32_t moves = movesMade();
        // A level from a file gets no banner: the end of its pack tells its moves.
        if (isCustomLevel(level)) {
            const std::optional<int32_t> before = fewestMovesFor(level);
            keepWonLevel(level, moves);
            noteCustomLevelWon({level, customLevelHash(level), moves, before});
            return;
        }
        const std::optional<int32_t> before = fewestMovesOf(level);
        keepWonLevel(level, moves);
        noteLevelWon({level, moves, levelPar(level), before});
    };
}

ScreenPart& recordsOverview() {
    static RecordsOverview overlay;
    return overlay;
}

} // namespace velmora
