#pragma once
// The custom-levels screen's page: a title, the column headings, a window of the list's
// lines (a pack and the levels under it, loose levels; each with its solved mark, record
// and par, or why the file cannot be played) with the chosen line picked out, a line on
// the chosen one, and the keys at the foot. An empty list shows a few lines of its own
// instead. Laid out once when its contents change.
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
struct CustomLevelsRow {
    enum class Mark { None, Solved, InPar };
    std::string name;
    bool pack = false;      // a pack's own line, over its levels
    bool inPack = false;    // a level under its pack, set in
    Mark mark = Mark::None;
    std::string record;     // the fewest moves, a dash before the first finish
    std::string par;        // the par, or why it has none
    std::string problem;    // why the file cannot be played: in place of record and par
    bool picked = false;
    bool operator==(const CustomLevelsRow&) const = default;
};

struct CustomLevelsContents {
    std::string title;
    std::array<std::string, 3> headings;  // level, record, par
    std::vector<CustomLevelsRow> rows;    // the lines in view, at most kCustomRowsShown
    bool moreAbove = false;               // lines scrolled out of view
    bool moreBelow = false;
    std::vector<std::string> emptyLines;  // instead of rows, when nothing is listed
    std::string detail;                   // about the picked line
    std::string foot;
    bool operator==(const CustomLevelsContents&) const = default;
};

inline constexpr std::size_t kCustomRowsShown = 11;

// The line in view at scene height `y`, when a row stands there.
int customRowAt(float x, float y);

class CustomLevelsPanel : public sf::Drawable {
public:
    void build(const sf::Font& font, const CustomLevelsContents& contents);

private:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

    ListPage page;
};

} // namespace velmora
