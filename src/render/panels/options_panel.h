#pragma once
// The options screen's page: a title, the two tabs (extras, controls) with the shown one
// lit, column headings where the page has columns, one row per line with its values and
// the picked row marked, and a foot that gives the keys or says what just happened. Laid
// out once when its contents change.
#include "render/panels/list_page.h"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Font.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Texts are Windows-1252 bytes.
struct OptionsPanelRow {
    std::string label;
    std::string value;   // an extra's state, or an action's keys
    std::string second;  // an action's pad button
    bool on = false;     // an extra switched on: its value is lit
    bool picked = false;
    bool operator==(const OptionsPanelRow&) const = default;
};

struct OptionsPanelContents {
    std::string title;
    std::array<std::string, 2> tabs;
    std::size_t tab = 0;
    std::array<std::string, 3> headings;  // empty where the page has no columns
    std::vector<OptionsPanelRow> rows;
    std::string foot;
    bool footWarns = false;  // a refusal or a file left as it was
    bool operator==(const OptionsPanelContents&) const = default;
};

// Where a click lands: the row (by its index on a page of `rowCount` rows), or a tab.
std::optional<std::size_t> optionsRowAt(float x, float y, std::size_t rowCount);
std::optional<std::size_t> optionsTabAt(float x, float y);

class OptionsPanel : public sf::Drawable {
public:
    void build(const sf::Font& font, const OptionsPanelContents& contents);

private:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

    ListPage page;
};

} // namespace velmora
