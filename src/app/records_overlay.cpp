/*
 * Reads the records at start-up, hooks the end of a level to keep its result, and draws the
 * level's name and record over the selection screen. The two halves meet only in currentRecords:
 * the hook saves through keepWonLevel, and the overlay compares the current record on every
 * update, rebuilding its texts when something differs.
 */
#include "app/records_overlay.h"

#include "app/level_won.h"
#include "app/overlay_wording.h"
#include "app/selection_screen.h"
#include "core/move_count.h"
#include "levels/catalogue.h"
#include "levels/keeping.h"
#include "levels/level_flow.h"
#include "levels/par.h"
#include "levels/records.h"
#include "levels/settings.h"
#include "render/overlay_texts.h"

#include <optional>

namespace velmora {
namespace {

// What the shown texts were built from; a change rebuilds them.
struct SelectionShown {
    int32_t level;
    Language language;
    std::optional<int32_t> fewestMoves;
    bool operator==(const SelectionShown&) const = default;
};

// Empty when the level has no record yet. The level indexes the table directly, so callers must
// pass one that is in range.
std::optional<int32_t> fewestMovesOf(int32_t level) {
    return currentRecords().fewestMoves[static_cast<std::size_t>(level)];
}

class RecordsOverlay final : public ScreenPart {
public:
    bool shownOver(const ScreenPart& shown) const override { return &shown == &selectionScreen(); }

    void update(Scene& scene, const FrameInfo& info, const ScreenPart&) override {
        const int32_t level = info.currentLevel;
        const SelectionShown now{level, settings.language, fewestMovesOf(level)};
        // An empty shownFor equals no value, so the first update after a reset builds the texts.
        if (state.shownFor != now) {
            state.shownFor = now;
            showSelectionRecord(scene, levelName(now.language, level),
                                recordLine(now.language, now.fewestMoves, levelPar(level)));
        }
        // Worked out on every update, outside the comparison above, because addLayers reads it for
        // each frame.
        state.starred = earnsStar(now.fewestMoves, levelPar(level));
    }

    void addLayers(SceneDrawables&, const FrameInfo&, LayerSink& sink) override {
        sink.add(Layer::SelectionName);
        sink.add(Layer::SelectionRecord);
        if (state.starred) sink.add(Layer::RecordStar);
    }

    void reset() override { state = {}; }

private:
    struct State {
        std::optional<SelectionShown> shownFor;
        bool starred = false;
    } state;
};

} // namespace

void connectRecords() {
    readRecordsFile();
    onLevelFinished = [](int32_t level) {
        const int32_t moves = movesMade();
        // A level from a file has a record but no par: it gets no banner.
        if (isCustomLevel(level)) {
            keepWonLevel(level, moves);
            return;
        }
        // Taken before keepWonLevel, so noteLevelWon gets the record as it stood before this win.
        const std::optional<int32_t> before = fewestMovesOf(level);
        keepWonLevel(level, moves);
        noteLevelWon({level, moves, levelPar(level), before});
    };
}

ScreenPart& recordsOverlay() {
    static RecordsOverlay overlay;
    return overlay;
}

} // namespace velmora
