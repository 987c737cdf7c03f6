#pragma once
// The three endless workers that change tiles over time, whatever screen is shown. Each
// loops until requestEndlessStop() and takes every pause through pauseFor.

namespace velmora {

// Crumbling floors count down to Wall, the floor under the block starts to crumble and
// ice trails fade back to Ice: a sweep every 3 ms, plus 100 ms after a sweep that changed
// something.
void decayTiles();

// Every teleporter steps to its next picture, all in step, every 300 ms.
void cycleTeleporters();

// Random Background cells flare up and fade back, about 1.5 s per twinkle. The only
// caller of std::rand in the game.
void sparkleBackground();

} // namespace velmora
