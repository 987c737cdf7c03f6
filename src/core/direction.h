#pragma once
// The four directions of movement. The tile table names them (which sides a floor admits,
// where an arrow throws) without knowing the board they move over.
#include <array>

namespace velmora {

enum class Direction { Left, Up, Right, Down };
inline constexpr std::array<Direction, 4> kDirections{Direction::Left, Direction::Up,
                                                      Direction::Right, Direction::Down};

} // namespace velmora
