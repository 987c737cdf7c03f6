#pragma once
// For the whole-program tests only (tests/program/lib.sh), so that they wait on what the
// game did instead of on a fixed time: with VELMORA_TEST_STATUS naming a file, the main loop
// replaces that file after each frame shown by one line "frames presses moves rest aids":
// the frames shown so far, the presses read (keys, mouse buttons, pad buttons, whatever
// became of them), the pointer moves read, 1 while the game is at rest (input ready, a
// fullscreen switch key would switch, no move playing out, no level loading, no completion
// fade), and 1 while the aids still search an answer (app/aids/aids.h). Players never set
// the variable: then nothing is counted and nothing is written. Main thread.
#include <SFML/Window/Event.hpp>

namespace velmora::test_status {

// Counts `event` if it is a press or a pointer move.
void noteEvent(const sf::Event& event);
// A frame was shown: writes the line.
void frameShown();

} // namespace velmora::test_status
