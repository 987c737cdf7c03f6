#pragma once
// The cells a pointer crosses between two of its places: a fast drag reports places
// several cells apart, and every cell on the straight path between them is painted.
#include <SFML/System/Vector2.hpp>

#include <vector>

namespace velmora {

// The board cells the straight path from `from` to `to` (scene units) passes through, in
// order from the cell of `from` to the cell of `to`, each once; each cell shares a side
// with the one before it, and cells off the board are left out.
std::vector<int> cellsCrossed(sf::Vector2f from, sf::Vector2f to);

} // namespace velmora
