#pragma once
// Every file the game reads, relative to the working directory.

namespace velmora::ressource {

inline constexpr const char* kPickupSound = "./Ressources/Pickup.wav";
inline constexpr const char* kSelectSound = "./Ressources/BlipSelect.wav";
inline constexpr const char* kMusic = "./Ressources/music.wav";
inline constexpr const char* kIcon = "./Ressources/icon.png";

} // namespace velmora::ressource
