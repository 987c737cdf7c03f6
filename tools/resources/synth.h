#pragma once
// A tiny additive synthesiser: tones with smooth envelopes mixed into a float signal,
// then scaled into 16-bit samples. Everything is computed, so every run gives the same
// bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::audio {

inline constexpr unsigned sampleRate = 22050;

using Signal = std::vector<float>;

// Harmonic recipes, all band-limited so high notes do not alias.
enum class Wave { Sine, Soft, Bright };

struct Envelope {
    float attack = 0.005f;   // seconds to full level
    float release = 0.02f;   // seconds back to silence after the note's length
    float decay = 0;         // time constant of the fall while held; 0 holds the level
};

struct Tone {
    float start = 0;   // seconds
    float length = 0;  // seconds before the release begins
    float frequency = 440;
    float gain = 1;
    Wave wave = Wave::Sine;
    Envelope envelope{};
};

float midiToHz(float midi);
size_t seconds(float s);
// Mixes the tone into the signal; whatever would fall past its end is cut off.
void addTone(Signal& signal, const Tone& tone);
// Scales the signal so its loudest sample reaches `peak` (of full scale).
std::vector<int16_t> toPcm(const Signal& signal, float peak);
// Writes mono 16-bit samples at sampleRate as a wave file; false if that failed.
bool writeWave(const std::string& path, const std::vector<int16_t>& samples);

} // namespace velmora::audio
