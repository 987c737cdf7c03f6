#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include <SFML/Audio/OutputSoundFile.hpp>

namespace velmora::audio {
namespace {

constexpr float twoPi = 2 * std::numbers::pi_v<float>;

struct Partial {
    float harmonic;
    float weight;
};

constexpr Partial sinePartials[] = {{1, 1}};
constexpr Partial softPartials[] = {{1, 1}, {2, 0.28f}, {3, 0.08f}};
// Odd harmonics falling as 1/n: the hollow chiptune square, without its aliasing.
constexpr Partial brightPartials[] = {{1, 1},        {3, 1 / 3.0f}, {5, 1 / 5.0f},
                                      {7, 1 / 7.0f}, {9, 1 / 9.0f}, {11, 1 / 11.0f}};

std::span<const Partial> partials(Wave wave) {
    switch (wave) {
    case Wave::Soft: return softPartials;
    case Wave::Bright: return brightPartials;
    default: return sinePartials;
    }
}

// Raised-cosine ramps: no corner in the level, so no click at either end.
float ramp(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * x);
}

float level(const Envelope& e, float t, float length) {
    float held = std::min(t, length);
    float value = ramp(e.attack > 0 ? held / e.attack : 1.0f);
    if (e.decay > 0) value *= std::exp(-held / e.decay);
    if (t > length) value *= 1.0f - ramp((t - length) / e.release);
    return value;
}

} // namespace

float midiToHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12); }

size_t seconds(float s) { return static_cast<size_t>(std::lround(s * sampleRate)); }

void addTone(Signal& signal, const Tone& tone) {
    size_t first = seconds(tone.start);
    size_t count = seconds(tone.length + tone.envelope.release);
    constexpr float nyquist = sampleRate / 2.0f;
    for (size_t i = 0; i < count && first + i < signal.size(); ++i) {
        float t = static_cast<float>(i) / sampleRate;
        float sample = 0;
        for (const Partial& p : partials(tone.wave))
            if (tone.frequency * p.harmonic < 0.9f * nyquist)
                sample += p.weight * std::sin(twoPi * tone.frequency * p.harmonic * t);
        signal[first + i] += tone.gain * level(tone.envelope, t, tone.length) * sample;
    }
}

std::vector<int16_t> toPcm(const Signal& signal, float peak) {
    float loudest = 0;
    for (float s : signal) loudest = std::max(loudest, std::abs(s));
    float scale = loudest > 0 ? peak * 32767.0f / loudest : 0.0f;
    std::vector<int16_t> pcm(signal.size());
    std::transform(signal.begin(), signal.end(), pcm.begin(), [scale](float s) {
        return static_cast<int16_t>(std::lround(std::clamp(s * scale, -32767.0f, 32767.0f)));
    });
    return pcm;
}

// Written straight through the file writer: a sound buffer's own save asks OpenAL for
// the rate and channel count, and on a machine without a sound device it writes a
// garbled header while still reporting success.
bool writeWave(const std::string& path, const std::vector<int16_t>& samples) {
    sf::OutputSoundFile file;
    if (!file.openFromFile(path, sampleRate, 1)) return false;
    file.write(samples.data(), samples.size());
    return true;
}

} // namespace velmora::audio
