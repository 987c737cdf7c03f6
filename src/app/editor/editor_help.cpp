/*
 * Draws the editor's help: a panel with the keys on top and a legend of the palette's tiles below.
 * showEditorHelp raises a flag, and the overlay shows while it is up and the editor is on screen,
 * until an input other than text lowers it. The layout is rebuilt only when the language or the
 * colour set changes; other frames hand on the same backdrop, pictures and letters.
 */
#include "app/editor/editor_help.h"

#include "app/editor/editor_palette.h"
#include "app/editor/editor_session.h"
#include "app/editor/editor_wording.h"
#include "app/screens/acting_part.h"
#include "core/tiles/tile_codes.h"
#include "files/windows1252.h"
#include "player/settings.h"
#include "render/panels/text_batch.h"
#include "render/board/tile_map.h"
#include "render/board/tile_pictures.h"

#include <optional>
#include <vector>

namespace velmora {
namespace {

bool shown = false;

const sf::FloatRect kPanel{20.f, 40.f, 920.f, 560.f};
constexpr float kTitleTop = 44.f;
constexpr unsigned kTitleSize = 26;
constexpr float kKeysTop = 86.f;
constexpr float kKeyStep = 20.f;
constexpr unsigned kKeySize = 16;
constexpr float kLegendGap = 10.f;  // between the keys and the legend under them
constexpr float kLegendStep = 27.f;
// The legend fills downwards, then to the right. Three columns of 300 from x = 40 end at 940, the
// panel's right edge, so 33 tiles fit. With ten lines of keys the legend starts at 86 + 200 + 10 =
// 296 and its rows end at 593, inside the panel's bottom at 600; an eleventh line would push the
// last row out.
constexpr int kLegendRows = 11;
constexpr float kColumnWidth = 300.f;
constexpr float kPicture = 24.f;
constexpr unsigned kLegendSize = 15;

enum class HelpAction { Close };

class EditorHelpOverlay final : public ActingPart<HelpAction> {
public:
    // The flag stays up until an input or a reset lowers it, so the other two tests keep the help
    // off any other screen.
    bool shownOver(const ScreenPart& screen) const override { return shown && editor::isShown() && screen.shownWhen(Screen::Menu); }

    // Any input closes it and goes no further.
    std::optional<HelpAction> actionFor(Input input, KeyboardLayout) const override {
        // One key press can bring a text input as well as the key itself; text is no action here,
        // so it cannot close the help.
        if (input.device == Input::Device::Text) return std::nullopt;
        return HelpAction::Close;
    }
    void perform(HelpAction, const KeyTargets&) override {
        shown = false;
        // The text of the closing key may arrive once the help is gone, and would then reach the
        // editor as typing.
        editor::dropTypedTextOfThisKey();
    }

    void update(Scene& scene, const FrameInfo&, const ScreenPart&) override {
        const Language language = settings.language;
        const bool alternative = settings.alternativeColours;
        // Empty at first and after a reset, which never equals a pair, so the next update builds
        // the layout.
        if (builtFor_ == std::optional(std::pair(language, alternative))) return;
        builtFor_ = std::pair(language, alternative);
        build(scene.gameFont, language, alternative);
    }

    void addLayers(SceneDrawables&, const FrameInfo&, LayerSink& sink) override {
        sink.add(backdrop_);
        sink.add(pictures_);
        sink.add(letters_);
    }

    void reset() override {
        shown = false;
        builtFor_.reset();
    }

private:
    void addText(const sf::Font& font, const std::string& bytes, unsigned size, sf::Vector2f at) {
        // The wording is in Windows-1252 bytes; given to sf::Text as a plain string, they would be
        // read by the current locale and accents could come out wrong.
        sf::Text& text = texts_.emplace_back(fromWindows1252(bytes), font, size);
        text.setPosition(at);
    }

    void build(const sf::Font& font, Language language, bool alternative) {
        backdrop_.setPosition(kPanel.left, kPanel.top);
        backdrop_.setSize({kPanel.width, kPanel.height});
        backdrop_.setFillColor({10, 10, 20, 240});
        backdrop_.setOutlineColor({255, 255, 255, 160});
        backdrop_.setOutlineThickness(2.f);
        texts_.clear();
        texts_.reserve(64);
        addText(font, editorHelpTitle(language), kTitleSize, {kPanel.left + 20.f, kTitleTop});
        float top = kKeysTop;
        for (const std::string& line : editorHelpKeys(language)) {
            addText(font, line, kKeySize, {kPanel.left + 20.f, top});
            top += kKeyStep;
        }
        const float legendTop = top + kLegendGap;
        pictures_.clear(currentTileSheet(alternative));
        for (int index = 0; index < paletteSize(); ++index) {
            const int32_t code = paletteCode(index);
            // Whole division gives the column and the remainder the row: index 13 is column 1, row
            // 2, so its picture stands at x = 340, 54 below the legend's top.
            const float left = kPanel.left + 20.f + kColumnWidth * static_cast<float>(index / kLegendRows);
            const float rowTop = legendTop + kLegendStep * static_cast<float>(index % kLegendRows);
            pictures_.addPicture(code, {left, rowTop, kPicture, kPicture});
            // A tile code with no character of its own is still listed, with "?" in its place.
            const std::string line = std::string(1, characterOfCode(code).value_or('?')) + "  " +
                                     paletteName(language, code);
            addText(font, line, kLegendSize, {left + kPicture + 8.f, rowTop + 1.f});
        }
        letters_.clear();
        // Batched only once all texts are in: growing past the 64 reserved would move the sf::Text
        // objects.
        for (const sf::Text& text : texts_) letters_.add(text);
    }

    std::optional<std::pair<Language, bool>> builtFor_;
    sf::RectangleShape backdrop_;
    TilePictures pictures_;
    std::vector<sf::Text> texts_;
    TextBatch letters_;
};

} // namespace

void showEditorHelp() { shown = true; }
bool editorHelpShown() { return shown; }

ScreenPart& editorHelpOverlay() {
    static EditorHelpOverlay overlay;
    return overlay;
}

} // namespace velmora
