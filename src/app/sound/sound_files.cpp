#include "app/sound/sound_files.h"

#include "files/regular_file.h"

#include <SFML/Audio/InputSoundFile.hpp>

namespace velmora {
namespace {

// Decoding the file needs no audio device, unlike loading it into OpenAL: this tells a
// broken file apart from a machine without sound output.
bool decodes(const std::string& path) {
    sf::InputSoundFile file;
    return file.openFromFile(path);
}

} // namespace

std::string soundFileProblem(const std::string& path) {
    std::string problem = fileProblem(path);
    if (problem.empty() && !decodes(path)) problem = "not a sound file the game can read";
    return problem;
}

bool loadSoundFile(sf::SoundBuffer& buffer, const std::string& path) {
    if (!soundFileProblem(path).empty()) return false;
    // Can only fail for want of a device now; the game then plays on without sound.
    buffer.loadFromFile(path);
    return true;
}

bool openMusicFile(sf::Music& music, const std::string& path) {
    if (!soundFileProblem(path).empty()) return false;
    music.openFromFile(path);
    return true;
}

} // namespace velmora
