/*
 * Gathers the paths of sounds, pictures, font and saved files, which resolve only when the working
 * directory contains the Ressources folder.
 */
#pragma once
// Every file the game reads or writes, relative to the working directory.

namespace velmora::ressource {

// With inline, every source including this header shares one constant; both the pointer and its
// characters are read-only.
inline constexpr const char* kPickupSound = "./Ressources/Pickup.wav";
inline constexpr const char* kSelectSound = "./Ressources/BlipSelect.wav";
inline constexpr const char* kMusic = "./Ressources/music.wav";
inline constexpr const char* kFont = "./Ressources/FORCEDSQUARE.ttf";
inline constexpr const char* kMenuPicture = "./Ressources/menu.png";
inline constexpr const char* kTileSheet = "./Ressources/tileset.png";
inline constexpr const char* kAltTileSheet = "./Ressources/tilesetAlt.png";
inline constexpr const char* kIcon = "./Ressources/icon.png";
inline constexpr const char* kSave = "./Ressources/save.sav";
inline constexpr const char* kRecords = "./Ressources/records.sav";

} // namespace velmora::ressource
