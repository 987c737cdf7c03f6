/*
 * Builds two short effects the same way: a silent signal is sized to the whole effect, then
 * addTone mixes each note into it.
 */
#include "sounds.h"

#include <array>

namespace velmora::audio {

Signal pickupChime() {
    constexpr float length = 0.25f;
    constexpr std::array<float, 4> notes{76, 80, 83, 88};  // E major, rising to the octave
    constexpr float step = 0.05f;
    Signal signal(seconds(length), 0.0f);
    for (size_t i = 0; i < notes.size(); ++i) {
        bool last = i + 1 == notes.size();
        Envelope envelope{.attack = 0.003f, .release = last ? 0.04f : 0.012f, .decay = last ? 0.05f : 0};
        float start = step * static_cast<float>(i);
        // The last note's release ends with the signal: 0.25 - 0.15 - 0.04 holds it 0.06 s.
        // Earlier notes hold one full step, and their 12 ms release overlaps the next note.
        float held = last ? length - start - envelope.release : step;
        addTone(signal, {start, held, midiToHz(notes[i]), 0.5f, Wave::Bright, envelope});
        // A quiet octave above adds sparkle.
        addTone(signal, {start, held, midiToHz(notes[i] + 12), 0.12f, Wave::Sine, envelope});
    }
    return signal;
}

Signal selectBlip() {
    constexpr float length = 0.08f;
    Signal signal(seconds(length), 0.0f);
    Envelope envelope{.attack = 0.002f, .release = 0.015f, .decay = 0.04f};
    addTone(signal, {0, length - envelope.release, midiToHz(84), 0.6f, Wave::Soft, envelope});
    return signal;
}

} // namespace velmora::audio
