#include "action_sounds.h"

#include <cmath>
#include <numbers>

namespace velmora::audio {
namespace {

// Only sines: a richer wave would put harmonics on another sound's pitch.
Tone sine(float start, float length, float frequency, float gain, Envelope envelope) {
    return {start, length, frequency, gain, Wave::Sine, envelope};
}

// A slow swell and fade of the whole signal, `rate` times a second.
void tremble(Signal& signal, float rate, float depth) {
    for (size_t i = 0; i < signal.size(); ++i) {
        float t = static_cast<float>(i) / sampleRate;
        signal[i] *= 1.0f - depth * 0.5f * (1.0f + std::sin(2 * std::numbers::pi_v<float> * rate * t));
    }
}

} // namespace

// Quiet and short: it comes with every move.
Signal stepTap() {
    Signal signal(seconds(0.09f), 0.0f);
    Envelope envelope{.attack = 0.002f, .release = 0.02f, .decay = 0.025f};
    addTone(signal, sine(0, 0.06f, 300, 1.0f, envelope));
    addTone(signal, sine(0, 0.03f, 760, 0.2f, envelope));
    return signal;
}

// A low fall with grit: a few high ticks scattered over it, at fixed times.
Signal crumbleRumble() {
    Signal signal(seconds(0.3f), 0.0f);
    addTone(signal, sine(0, 0.22f, 140, 1.0f, {.attack = 0.01f, .release = 0.06f, .decay = 0.12f}));
    constexpr float ticks[] = {0.012f, 0.047f, 0.071f, 0.118f, 0.152f, 0.209f};
    Envelope tick{.attack = 0.001f, .release = 0.006f, .decay = 0.004f};
    for (float at : ticks) addTone(signal, sine(at, 0.004f, 2730, 0.25f, tick));
    tremble(signal, 30, 0.5f);
    return signal;
}

// Rising: the throw of an arrow.
Signal boostWhoosh() {
    Signal signal(seconds(0.22f), 0.0f);
    Envelope envelope{.attack = 0.01f, .release = 0.05f, .decay = 0};
    addTone(signal, sine(0, 0.15f, 587, 1.0f, envelope));
    addTone(signal, sine(0.05f, 0.1f, 880, 0.6f, envelope));
    addTone(signal, sine(0.1f, 0.06f, 1320, 0.3f, envelope));
    return signal;
}

// Smooth and airy, soft at both ends.
Signal slideGlide() {
    Signal signal(seconds(0.32f), 0.0f);
    Envelope envelope{.attack = 0.06f, .release = 0.12f, .decay = 0};
    addTone(signal, sine(0, 0.18f, 1175, 1.0f, envelope));
    addTone(signal, sine(0, 0.18f, 1762, 0.25f, envelope));
    tremble(signal, 12, 0.3f);
    return signal;
}

// Heavy and low: a bolt drawn back.
Signal doorClunk() {
    Signal signal(seconds(0.34f), 0.0f);
    Envelope envelope{.attack = 0.003f, .release = 0.08f, .decay = 0.09f};
    addTone(signal, sine(0, 0.24f, 233, 1.0f, envelope));
    addTone(signal, sine(0, 0.05f, 700, 0.35f, envelope));
    return signal;
}

// High and wavering.
Signal teleportShimmer() {
    Signal signal(seconds(0.36f), 0.0f);
    Envelope envelope{.attack = 0.02f, .release = 0.12f, .decay = 0.2f};
    addTone(signal, sine(0, 0.22f, 1568, 1.0f, envelope));
    addTone(signal, sine(0.03f, 0.19f, 2350, 0.45f, envelope));
    tremble(signal, 24, 0.6f);
    return signal;
}

// Two notes stepping down: back one move.
Signal undoBlip() {
    Signal signal(seconds(0.16f), 0.0f);
    Envelope envelope{.attack = 0.003f, .release = 0.03f, .decay = 0};
    addTone(signal, sine(0, 0.04f, 698, 0.6f, envelope));
    addTone(signal, sine(0.05f, 0.07f, 466, 1.0f, envelope));
    return signal;
}

// Low, slow and wavering: nothing more can be done here.
Signal lostSigh() {
    Signal signal(seconds(0.8f), 0.0f);
    Envelope envelope{.attack = 0.03f, .release = 0.25f, .decay = 0.5f};
    addTone(signal, sine(0, 0.5f, 349, 1.0f, envelope));
    addTone(signal, sine(0, 0.5f, 698, 0.25f, envelope));
    tremble(signal, 5, 0.35f);
    return signal;
}

// C major, rising to the octave over a held root.
Signal winFanfare() {
    Signal signal(seconds(0.9f), 0.0f);
    Envelope held{.attack = 0.01f, .release = 0.25f, .decay = 0.6f};
    Envelope note{.attack = 0.005f, .release = 0.03f, .decay = 0};
    addTone(signal, sine(0, 0.6f, 523, 1.0f, held));
    addTone(signal, sine(0.09f, 0.08f, 659, 0.5f, note));
    addTone(signal, sine(0.18f, 0.08f, 784, 0.5f, note));
    addTone(signal, sine(0.27f, 0.35f, 1047, 0.45f, held));
    return signal;
}

} // namespace velmora::audio
