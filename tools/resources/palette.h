#pragma once
// The two colour sets of the game. Every tile picture is drawn from one of these, so the
// second sheet is the same drawing in other colours. The alternative set keeps apart by
// brightness what the normal set keeps apart by hue, for players who see fewer colours.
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
    Colour gold;        // the floor that never wears out
    Colour goldMark;
    Colour chevron;     // open side of a one-way floor
    Colour entryBar;    // closed side of a one-way floor
    Colour metal;       // gate bars
    Colour ice;
    Colour frost;       // the scratches a slide leaves on ice
    Colour pip;         // visits a floor still needs
    Colour portalDeep;
    Colour portalGlow;
    Colour portalRim;
    Colour star;        // the twinkle on the background
    Colour keys[3];     // letters A, B, C: keys and their doors
    Colour ink;         // outlines and symbols
    Colour neutral;     // codes no rule produces
};

inline constexpr Palette normalColours{
    .background = rgb(0x0c1122),
    .backgroundSpeck = rgb(0x151c35),
    .brick = rgb(0x5a6482),
    .mortar = rgb(0x262b3f),
    .stone = rgb(0x5f7058),
    .stoneJoint = rgb(0x263024),
    .floor = rgb(0xcfa872),
    .seam = rgb(0x7a5c38),
    .hole = rgb(0x1a1824),
    .arrow = rgb(0xe0502e),
    .arrowEdge = rgb(0x5e1a10),
    .gold = rgb(0xf1c232),
    .goldMark = rgb(0x7c4a0c),
    .chevron = rgb(0x3aa655),
    .entryBar = rgb(0x3a3550),
    .metal = rgb(0x8a93a8),
    .ice = rgb(0x9fdcf0),
    .frost = rgb(0xf4fbff),
    .pip = rgb(0x2f6fb0),
    .portalDeep = rgb(0x1b0a33),
    .portalGlow = rgb(0xc070ff),
    .portalRim = rgb(0x6a6076),
    .star = rgb(0xfff4c0),
    .keys = {rgb(0xd83a3a), rgb(0x3f6fe0), rgb(0x2e9e4c)},
    .ink = rgb(0x1d1722),
    .neutral = rgb(0x44464e),
};

inline constexpr Palette alternativeColours{
    .background = rgb(0x000000),
    .backgroundSpeck = rgb(0x0e0e12),
    .brick = rgb(0xa8a8a8),
    .mortar = rgb(0x202020),
    .stone = rgb(0x8c8270),
    .stoneJoint = rgb(0x1c1a16),
    .floor = rgb(0x1f4f9a),
    .seam = rgb(0x0c2550),
    .hole = rgb(0x000000),
    .arrow = rgb(0xffd21a),
    .arrowEdge = rgb(0x000000),
    .gold = rgb(0xff9a1a),
    .goldMark = rgb(0x000000),
    .chevron = rgb(0xffffff),
    .entryBar = rgb(0x000000),
    .metal = rgb(0xe8e8e8),
    .ice = rgb(0xdff4ff),
    .frost = rgb(0x3b7bd0),
    .pip = rgb(0xffe24a),
    .portalDeep = rgb(0x000000),
    .portalGlow = rgb(0xff4dff),
    .portalRim = rgb(0xe8e8e8),
    .star = rgb(0xffffff),
    .keys = {rgb(0xe69f00), rgb(0x56b4e9), rgb(0xf0e442)},
    .ink = rgb(0x000000),
    .neutral = rgb(0x606060),
};

} // namespace velmora::art
