#pragma once
// Whether a sound or the music can be loaded from its file, and loading it: a file that
// decodes is accepted even where no audio device exists, and then plays silently.
#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <string>

namespace velmora {

// Why `path` cannot be loaded as a sound or music, or an empty string when it can.
std::string soundFileProblem(const std::string& path);

// Loads a sound from `path`. False only when the file is missing or does not decode: a
// file that decodes is accepted even where no audio device exists, and then plays silently.
bool loadSoundFile(sf::SoundBuffer& buffer, const std::string& path);
// Opens streamed music from `path`, with the same rule as loadSoundFile.
bool openMusicFile(sf::Music& music, const std::string& path);

} // namespace velmora
