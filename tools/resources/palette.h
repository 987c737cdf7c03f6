#pragma once
// The two colour sets of the game. Every tile picture is drawn from one of these, so the
// second sheet is the same drawing in other colours. The alternative set keeps apart by
// brightness what the normal set keeps apart by hue, for players who see fewer colours.
// In both, lightness alone keeps the big areas apart: walls light, floors in the middle,
// ice dark, and every walkable tile dark enough that the block, which pulses from grey
// to white, stands out on it at every moment.
#include "colour.h"

namespace velmora::art {

struct Palette {
    Colour background;  // the void around the levels
    Colour backgroundSpeck;
    Colour brick;       // Wall
    Colour mortar;
    Colour stone;       // AltWall
    Colour stoneJoint;
    Colour floor;       // every walkable slab
    Colour seam;        // the groove between slabs
    Colour hole;        // what shows through a crumbling floor's cracks
    Colour arrow;
    Colour arrowEdge;
    Colour goldSlab;    // the floor that never wears out
    Colour gold;        // its infinity sign
    Colour chevron;     // open side of a one-way floor
    Colour entryBar;    // closed side of a one-way floor
    Colour metal;       // gate bars
    Colour ice;
    Colour glint;       // the streaks of light on ice
    Colour frost;       // the scratches a slide leaves on ice
    Colour pip;         // visits a floor still needs
    Colour portalDeep;
    Colour portalGlow;
    Colour portalRim;
    Colour star;        // the twinkle on the background
    Colour keys[3];     // letters A, B, C: keys and their doors
    Colour ink;         // outlines around every sign
    Colour neutral;     // codes no rule produces
};

inline constexpr Palette normalColours{
    .background = rgb(0x0c1122),
    .backgroundSpeck = rgb(0x151c35),
    .brick = rgb(0x9aa3bf),
    .mortar = rgb(0x474d66),
    .stone = rgb(0x9fae92),
    .stoneJoint = rgb(0x3c4636),
    .floor = rgb(0x7a5a3a),
    .seam = rgb(0x3a2816),
    .hole = rgb(0x1a1824),
    .arrow = rgb(0xff7048),
    .arrowEdge = rgb(0x1d1722),
    .goldSlab = rgb(0x3a2c10),
    .gold = rgb(0xf1c232),
    .chevron = rgb(0x9ce8a8),
    .entryBar = rgb(0x1d1722),
    .metal = rgb(0xa0a8bc),
    .ice = rgb(0x132c46),
    .glint = rgb(0xc8f0ff),
    .frost = rgb(0x6a9ac0),
    .pip = rgb(0xf4e6b8),
    .portalDeep = rgb(0x1b0a33),
    .portalGlow = rgb(0xc070ff),
    .portalRim = rgb(0x6a6076),
    .star = rgb(0xfff4c0),
    .keys = {rgb(0xff6a5a), rgb(0x7aa2ff), rgb(0x6acc78)},
    .ink = rgb(0x1d1722),
    .neutral = rgb(0x44464e),
};

inline constexpr Palette alternativeColours{
    .background = rgb(0x000000),
    .backgroundSpeck = rgb(0x0e0e12),
    .brick = rgb(0xa8a8a8),
    .mortar = rgb(0x202020),
    .stone = rgb(0xb0a690),
    .stoneJoint = rgb(0x1c1a16),
    .floor = rgb(0x2756a6),
    .seam = rgb(0x0c2550),
    .hole = rgb(0x000000),
    .arrow = rgb(0xffd21a),
    .arrowEdge = rgb(0x000000),
    .goldSlab = rgb(0x2a1c08),
    .gold = rgb(0xff9a1a),
    .chevron = rgb(0xffffff),
    .entryBar = rgb(0x000000),
    .metal = rgb(0xc0c0c0),
    .ice = rgb(0x0c2630),
    .glint = rgb(0xe0f8ff),
    .frost = rgb(0x5a9ab8),
    .pip = rgb(0xffe24a),
    .portalDeep = rgb(0x000000),
    .portalGlow = rgb(0xff4dff),
    .portalRim = rgb(0x909090),
    .star = rgb(0xffffff),
    .keys = {rgb(0xd55e00), rgb(0x56b4e9), rgb(0xf0e442)},
    .ink = rgb(0x000000),
    .neutral = rgb(0x606060),
};

} // namespace velmora::art
