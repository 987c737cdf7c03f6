#pragma once
// Fullscreen, on F11 and Alt+Return: the
// game's window becomes a borderless window covering the whole screen at the desktop's
// size (the video mode is never changed), where the 960 x 640 scene is scaled to fit,
// centred between black bars and keeping its shape. Switching back gives the window of the
// resolution step (which fullscreen never changes) at the place it had. Whether the game
// was fullscreen is kept in app/fullscreen_file.h. Main thread only.
#include "app/window/resolution.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>

#include <chrono>
#include <optional>

namespace velmora {

// The part of a `screen` of pixels the scene of `scene` units is shown in, as fractions of
// the screen (an sf::View viewport): the largest size of the scene's shape that fits with
// a whole number of pixels for each cell of `cell` units, centred; what is left are the
// bars. Whole pixels a cell keep every cell the same size and every cell edge between two
// pixels: an edge on a pixel's centre would let that row of pixels show the neighbouring
// picture of the tile sheet (a seam across the board).
sf::FloatRect letterboxViewport(sf::Vector2u screen, sf::Vector2u scene, unsigned cell = 32);

// F11, or Return with Alt held.
bool switchesFullscreen(const sf::Event::KeyEvent& key);

bool isFullscreen();

// Fullscreen to window or back, then kept in the file; the key's press at `now`. A press
// within kRepeatGap of the one before is a held key's repeat (a player's second press
// comes later): it changes nothing. (The library does not tell repeats apart, and the
// release of a key that made the window anew may go to the window it replaced.)
inline constexpr std::chrono::milliseconds kRepeatGap{250};
void switchFullscreen(sf::RenderWindow& window, std::chrono::steady_clock::time_point now);
// Whether a switch key pressed at `now` would switch: no press within kRepeatGap before.
bool switchKeyReady(std::chrono::steady_clock::time_point now);

// Start-up, once the window has its size step: fullscreen when the file says so.
void applySavedFullscreen(sf::RenderWindow& window);

// The window size the resolution entry changes: in fullscreen the new step is only noted
// (it is the window's size once fullscreen ends).
class GameWindowSize final : public WindowSize {
public:
    explicit GameWindowSize(sf::Window& window) : window_(window) {}
    sf::Vector2u size() const override;
    void resize(sf::Vector2u size) override;

private:
    sf::Window& window_;
};

// Back to the window (tests).
void resetFullscreen();

} // namespace velmora
