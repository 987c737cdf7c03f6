#include "app/overlays/new_tiles_overlay.h"

#include "app/options/extras.h"
#include "app/overlays/overlay_wording.h"
#include "core/tiles/tile_kinds.h"
#include "levels/builtin/catalogue.h"
#include "player/level_flow.h"
#include "player/records.h"
#include "player/settings.h"
#include "render/panels/overlay_texts.h"

#include <SFML/System/Clock.hpp>

#include <algorithm>
#include <optional>
#include <vector>

namespace velmora {
namespace {

constexpr float kNoteSeconds = 4.f;

std::vector<int32_t> codesOfLevel(int32_t level) {
    const LevelGrid& stored = grid(level);
    std::vector<int32_t> codes(stored.size());
    std::transform(stored.begin(), stored.end(), codes.begin(), [](int32_t v) { return v - 1; });
    return codes;
}

class NewTilesOverlay final : public ScreenPart {
public:
    // Off, it notes nothing either: the kinds met meanwhile still get their note once it
    // is switched on.
    bool shownOver(const ScreenPart& shown) const override {
        return extraOn(Extra::NewTileNote) && shown.shownWhen(Screen::Play);
    }

    void update(Scene& scene, const FrameInfo& info, const ScreenPart&) override {
        noteNewKinds(scene, info.currentLevel);
        state.noteVisible = noteShown(info.currentLevel);
    }

    void addLayers(SceneDrawables&, const FrameInfo&, LayerSink& sink) override {
        if (state.noteVisible) sink.add(Layer::NewKindsNote);
    }

    void reset() override { state = {}; }

private:
    // At each level start in play: the kinds of the level never met before get the note,
    // and count as met from now on. The crumbling floor comes with the first floor left
    // behind.
    void noteNewKinds(Scene& scene, int32_t level) {
        if (levelLoading.load() || levelLoadsDone() == state.loadsSeen) return;
        state.loadsSeen = levelLoadsDone();
        TileKindSet fresh = kindSetOf(codesOfLevel(level)) & ~currentRecords().met & announcedKinds();
        if (fresh.none()) return;
        showNewKindsNote(scene, newKindsNote(settings.language, fresh));
        state.noteLevel = level;
        state.noteClock.restart();
        recordKindsMet(fresh);
    }

    bool noteShown(int32_t level) {
        std::optional<int32_t>& noted = state.noteLevel;
        if (noted &&
            (*noted != level || state.noteClock.getElapsedTime().asSeconds() >= kNoteSeconds))
            noted.reset();
        return noted.has_value();
    }

    struct State {
        uint32_t loadsSeen = 0;
        std::optional<int32_t> noteLevel;  // the level the note is about, while it shows
        sf::Clock noteClock;
        bool noteVisible = false;
    } state;
};

} // namespace

ScreenPart& newTilesOverlay() {
    static NewTilesOverlay overlay;
    return overlay;
}

} // namespace velmora
