/*
 * Decides each frame which aid texts the scene shows and rebuilds them only when their inputs
 * change. connectRecords loads the records and hooks the end of a level; after that, updateAids
 * picks the work by screen and writes the results into the frame info for drawing. The anonymous
 * namespace holds the memory between frames: the values behind the texts last built, the last load
 * count handled, the running note and whether the open legend is built. The records tie the two
 * halves together, as they supply the fewest moves and the tile kinds already met.
 */
#include "app/aids.h"

#include "app/aid_wording.h"
#include "app/legend.h"
#include "app/legend_rows.h"
#include "app/level_won.h"
#include "core/game_state.h"
#include "core/move_count.h"
#include "core/tile_kinds.h"
#include "levels/catalogue.h"
#include "levels/level_flow.h"
#include "levels/par.h"
#include "levels/records.h"
#include "levels/settings.h"
#include "render/aid_texts.h"

#include <SFML/System/Clock.hpp>

#include <algorithm>
#include <optional>
#include <vector>

namespace velmora {
namespace {

constexpr float kNoteSeconds = 4.f;

// What the shown texts were built from; a change rebuilds them.
struct SelectionShown {
    int32_t level;
    Language language;
    std::optional<int32_t> fewestMoves;
    bool operator==(const SelectionShown&) const = default;
};
struct MovesShown {
    int32_t moves;
    Language language;
    bool operator==(const MovesShown&) const = default;
};

std::optional<SelectionShown> selectionShown;
std::optional<MovesShown> movesShown;
uint32_t loadsSeen = 0;
std::optional<int32_t> noteLevel;
sf::Clock noteClock;
bool legendBuilt = false;

// The level indexes the records directly, so it must be a valid, non-negative level number.
std::optional<int32_t> fewestMovesOf(int32_t level) {
    return currentRecords().fewestMoves[static_cast<std::size_t>(level)];
}

bool updateSelection(Scene& scene, int32_t level) {
    const SelectionShown now{level, settings.language, fewestMovesOf(level)};
    // An empty optional differs from every value, so the first call always builds the text.
    if (selectionShown != now) {
        selectionShown = now;
        showSelectionRecord(scene, levelName(now.language, level),
                            recordLine(now.language, now.fewestMoves, levelPar(level)));
    }
    return earnsStar(now.fewestMoves, levelPar(level));
}

void updateMovesMade(Scene& scene) {
    const MovesShown now{movesMade(), settings.language};
    if (movesShown == now) return;
    movesShown = now;
    showMovesMade(scene, movesMadeLine(now.language, now.moves));
}

std::vector<int32_t> codesOfLevel(int32_t level) {
    const LevelGrid& stored = grid(level);
    std::vector<int32_t> codes(stored.size());
    // Stored cells are one higher than tile codes: a stored 3 becomes code 2.
    std::transform(stored.begin(), stored.end(), codes.begin(), [](int32_t v) { return v - 1; });
    return codes;
}

// At each level start in play: the kinds of the level never met before get the note, and
// count as met from now on. The crumbling floor comes with the first floor left behind.
void noteNewKinds(Scene& scene, int32_t level) {
    // The count is left unhandled during a load, so the note waits for the finished level.
    if (levelLoading.load() || levelLoadsDone() == loadsSeen) return;
    loadsSeen = levelLoadsDone();
    TileKindSet fresh = kindSetOf(codesOfLevel(level)) & ~currentRecords().met;
    fresh.reset(indexOf(TileKind::Crumbling));
    // With nothing fresh, a note already up on this level keeps its remaining time.
    if (fresh.none()) return;
    showNewKindsNote(scene, newKindsNote(settings.language, fresh));
    noteLevel = level;
    noteClock.restart();
    recordKindsMet(fresh);
}

bool noteShown(int32_t level) {
    if (noteLevel && (*noteLevel != level || noteClock.getElapsedTime().asSeconds() >= kNoteSeconds))
        noteLevel.reset();
    return noteLevel.has_value();
}

void buildLegend(Scene& scene) {
    const Language language = settings.language;
    const int32_t level = currentLevel.load();
    // Testing the level first keeps a negative one away from moveBudget. A budget of 0 gives no
    // countdown.
    const std::optional<int32_t> countdown =
        level >= 0 && moveBudget(level) > 0 ? std::optional<int32_t>(movesLeft.load()) : std::nullopt;
    scene.legend.build(scene.gameFont, legendTitle(language),
                       legendRows(language, boardCodes(), countdown),
                       tileSheetPath(settings.alternativeColours));
}

// The legend belongs to the level in play: a fade, the menu or another level closes it.
bool updateLegend(Scene& scene, const FrameInfo& info) {
    if (legendShown() && (info.screen != Screen::Play || info.fadeAlpha > 0)) hideLegend();
    if (!legendShown()) {
        // Forgetting the build here makes the next opening read the board, language and moves left
        // afresh; while open, the legend keeps its first values.
        legendBuilt = false;
        return false;
    }
    if (!legendBuilt) buildLegend(scene);
    legendBuilt = true;
    return true;
}

} // namespace

void connectRecords() {
    readRecordsFile();
    onLevelFinished = [](int32_t level) {
        // Read before recording, which may replace it: with a best of 14 and a win in 12, the win
        // is reported against 14.
        const std::optional<int32_t> before = fewestMovesOf(level);
        const int32_t moves = movesMade();
        recordLevelFinished(level, moves);
        noteLevelWon({level, moves, levelPar(level), before});
    };
}

void updateAids(Scene& scene, FrameInfo& info) {
    if (info.screen == Screen::Selection) {
        info.recordStarred = updateSelection(scene, info.currentLevel);
    } else if (info.screen == Screen::Play) {
        updateMovesMade(scene);
        // Runs before noteShown so that a new note is drawn in this same frame.
        noteNewKinds(scene, info.currentLevel);
        info.newKindsNoteShown = noteShown(info.currentLevel);
    }
    // Runs on every screen, since leaving play is what closes the legend.
    info.legendShown = updateLegend(scene, info);
}

} // namespace velmora
