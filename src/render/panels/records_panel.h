#pragma once
// The records overview's panel over the level selection: a title, the column headings,
// one row per level (its number, name, record and par, a star when the record is par) with
// the level the selection shows picked out, and a line of keys at the foot. Laid out once
// when its contents change; the caller hands it one page of rows.
#include "render/panels/list_page.h"

#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace velmora {

// Texts are Windows-1252 bytes.
struct RecordsPanelRow {
    std::string number;
    std::string name;
    std::string record;  // the fewest moves, or a dash before the first finish
    std::string par;
    bool star = false;
    bool picked = false;  // the level the selection shows
    bool operator==(const RecordsPanelRow&) const = default;
};

struct RecordsPanelContents {
    std::string title;
    std::array<std::string, 3> headings;  // level, record, par
    std::vector<RecordsPanelRow> rows;
    std::string foot;
    bool operator==(const RecordsPanelContents&) const = default;
};

// The most rows a page shows: large enough letters to read at the smallest window.
inline constexpr std::size_t kRecordsRowsPerPage = 10;

// Where row `index` of a page has its top (scene units), and its height.
float recordsRowTop(std::size_t index);
inline constexpr float kRecordsRowHeight = 42.f;

// The star of a record in par, centred on `centre`.
sf::ConvexShape recordStar(sf::Vector2f centre);

class RecordsPanel : public sf::Drawable {
public:
    void build(const sf::Font& font, const RecordsPanelContents& contents);

private:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

    ListPage page;
};

} // namespace velmora
